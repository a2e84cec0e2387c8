<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Channels</name>
    <message>
        <source>receive only</source>
        <extracomment>Beside a channel of the list that is for listening only (CHIRP&apos;s duplex &quot;off&quot;).</extracomment>
        <translation>tylko odbiór</translation>
    </message>
    <message>
        <source>The radio cannot be set to the mode &apos;%1&apos; over CAT</source>
        <translation>Radia nie da się przez CAT przełączyć na emisję „%1”</translation>
    </message>
    <message>
        <source>%1 Hz is not one of the radio&apos;s 50 CTCSS tones</source>
        <translation>%1 Hz nie jest jednym z 50 tonów CTCSS radia</translation>
    </message>
    <message>
        <source>DCS %1 is not one of the radio&apos;s 104 DCS codes</source>
        <translation>DCS %1 nie jest jednym ze 104 kodów DCS radia</translation>
    </message>
    <message>
        <source>Reversed tone or DCS polarity (%1): the radio has none</source>
        <translation>Odwrócony ton lub polaryzacja DCS (%1): radio tego nie ma</translation>
    </message>
    <message>
        <source>Cross tone: the radio keeps one tone or code for both ways</source>
        <translation>Ton krzyżowy: radio ma jeden ton lub kod dla obu kierunków</translation>
    </message>
    <message>
        <source>Odd split: the radio takes only a repeater shift over CAT</source>
        <translation>Dowolny split: radio przyjmuje przez CAT tylko przesunięcie przemiennika</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands (%2)</source>
        <translation>%1 MHz jest poza pasmami radia (%2)</translation>
    </message>
    <message>
        <source>%1 MHz is in the broadcast band, where the radio takes wide FM only</source>
        <translation>%1 MHz jest w paśmie radiofonicznym, gdzie radio przyjmuje tylko szerokie FM</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s 10 Hz steps</source>
        <translation>%1 Hz nie mieści się w krokach 10 Hz radia</translation>
    </message>
    <message>
        <source>An offset of %1 Hz is not in 10 Hz steps below 1000 MHz</source>
        <translation>Przesunięcie %1 Hz nie jest w krokach 10 Hz poniżej 1000 MHz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a frequency</source>
        <translation>„%1” nie jest częstotliwością</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an offset</source>
        <translation>„%1” nie jest przesunięciem</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone</source>
        <translation>„%1” nie jest tonem</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a DCS code</source>
        <translation>„%1” nie jest kodem DCS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duplex (+, -, split, off or empty)</source>
        <translation>„%1” nie jest dupleksem (+, -, split, off lub puste)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone mode (Tone, TSQL, DTCS, Cross or empty)</source>
        <translation>„%1” nie jest trybem tonu (Tone, TSQL, DTCS, Cross lub puste)</translation>
    </message>
    <message>
        <source>too few fields (%1)</source>
        <translation>za mało pól (%1)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>dłuższy niż %1 bajtów</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>pole w cudzysłowie nie jest zamknięte</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>to nie jest tekst UTF-8</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>emisja</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>częstotliwość</translation>
    </message>
    <message>
        <source>repeater shift</source>
        <translation>kierunek przesunięcia</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>przesunięcie</translation>
    </message>
    <message>
        <source>tone mode</source>
        <translation>tryb tonu</translation>
    </message>
    <message>
        <source>CTCSS tone</source>
        <translation>ton CTCSS</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>kod DCS</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a list may be</source>
        <translation>%1 jest większy niż %2 MiB, najwięcej, ile może mieć lista</translation>
    </message>
    <message>
        <source>%1 line %2: not a text file</source>
        <translation>%1 wiersz %2: to nie jest plik tekstowy</translation>
    </message>
    <message>
        <source>%1 line %2: neither a CHIRP CSV header nor a gqrx bookmarks file</source>
        <translation>%1 wiersz %2: ani nagłówek CSV programu CHIRP, ani plik zakładek gqrx</translation>
    </message>
    <message>
        <source>%1 line %2: CHIRP&apos;s header has no Frequency column</source>
        <translation>%1 wiersz %2: nagłówek CHIRP nie ma kolumny Frequency</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 wiersz %2: %3</translation>
    </message>
    <message>
        <source>channels read: %1</source>
        <translation>wczytane kanały: %1</translation>
    </message>
    <message>
        <source>rows skipped: %1</source>
        <translation>pominięte wiersze: %1</translation>
    </message>
    <message>
        <source>only the first %1 rows were read</source>
        <translation>wczytano tylko pierwsze %1 wierszy</translation>
    </message>
</context>
<context>
    <name>FrequencyTuner</name>
    <message>
        <source>Tune: Up/Down step the digit left of the cursor, the mouse wheel the digit under the pointer, Page Up/Page Down 1 MHz. With the port open each step is sent as Set sends it.</source>
        <translation>Strojenie: Góra/Dół zmieniają cyfrę na lewo od kursora, kółko myszy cyfrę pod wskaźnikiem, Page Up/Page Down o 1 MHz. Przy otwartym porcie każdy krok jest wysyłany tak jak przyciskiem Ustaw.</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>the server is not flrig</source>
        <translation>serwer to nie flrig</translation>
    </message>
    <message>
        <source>the server is not flrig (it said &quot;%1&quot;)</source>
        <translation>serwer to nie flrig (odpowiedział „%1”)</translation>
    </message>
    <message>
        <source>flrig has no radio connected</source>
        <translation>flrig nie ma podłączonego radia</translation>
    </message>
    <message>
        <source>port is already open</source>
        <translation>port jest już otwarty</translation>
    </message>
    <message>
        <source>give flrig as %1://HOST[:PORT]</source>
        <translation>podaj flrig jako %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>port is not open</source>
        <translation>port nie jest otwarty</translation>
    </message>
    <message>
        <source>flrig did not answer within %1 ms</source>
        <translation>flrig nie odpowiedział w ciągu %1 ms</translation>
    </message>
    <message>
        <source>flrig refused the frame (%1)</source>
        <translation>flrig odrzucił polecenie (%1)</translation>
    </message>
    <message>
        <source>flrig answered the frame with something else</source>
        <translation>flrig odpowiedział na polecenie czymś innym</translation>
    </message>
    <message>
        <source>the server refused %1 baud</source>
        <translation>serwer odrzucił %1 bodów</translation>
    </message>
    <message>
        <source>the server refused 8 data bits</source>
        <translation>serwer odrzucił 8 bitów danych</translation>
    </message>
    <message>
        <source>the server refused no parity</source>
        <translation>serwer odrzucił „brak parzystości”</translation>
    </message>
    <message>
        <source>the server refused 2 stop bits</source>
        <translation>serwer odrzucił 2 bity stopu</translation>
    </message>
    <message>
        <source>the server refused to switch flow control off</source>
        <translation>serwer nie zgodził się wyłączyć sterowania przepływem</translation>
    </message>
    <message>
        <source>the server does not offer port control (RFC 2217)</source>
        <translation>serwer nie oferuje sterowania portem (RFC 2217)</translation>
    </message>
    <message>
        <source>give the server as %1://HOST:PORT</source>
        <translation>podaj serwer jako %1://HOST:PORT</translation>
    </message>
    <message>
        <source>the baud rate is not valid</source>
        <translation>prędkość transmisji jest nieprawidłowa</translation>
    </message>
    <message>
        <source>write timed out</source>
        <translation>przekroczono czas zapisu</translation>
    </message>
    <message>
        <source>the connection was dropped after a write timed out</source>
        <translation>połączenie zerwano po przekroczeniu czasu zapisu</translation>
    </message>
    <message>
        <source>rigctld answered RPRT %1 (%2)</source>
        <translation>rigctld odpowiedział RPRT %1 (%2)</translation>
    </message>
    <message>
        <source>the server is not rigctld</source>
        <translation>serwer to nie rigctld</translation>
    </message>
    <message>
        <source>the server is not rigctld (it said &quot;%1&quot;)</source>
        <translation>serwer to nie rigctld (odpowiedział „%1”)</translation>
    </message>
    <message>
        <source>give rigctld as %1://HOST[:PORT]</source>
        <translation>podaj rigctld jako %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>rigctld has the radio switched off</source>
        <translation>według rigctld radio jest wyłączone</translation>
    </message>
    <message>
        <source>rigctld did not answer within %1 ms</source>
        <translation>rigctld nie odpowiedział w ciągu %1 ms</translation>
    </message>
    <message>
        <source>port is busy or access is denied</source>
        <translation>port jest zajęty lub odmówiono dostępu</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>nie ma takiego portu</translation>
    </message>
    <message>
        <source>the device refuses these settings</source>
        <translation>urządzenie odrzuca te ustawienia</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>inny program</translation>
    </message>
    <message>
        <source>%1 (process %2) has the port open</source>
        <translation>%1 (proces %2) trzyma otwarty port</translation>
    </message>
    <message>
        <source>the line is gone</source>
        <translation>połączenie z urządzeniem zostało zerwane</translation>
    </message>
    <message>
        <source>no such host (the name server did not answer)</source>
        <translation>nieznany host (serwer nazw nie odpowiedział)</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>nieznany host</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>serwer zamknął połączenie</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>serwer przestał odpowiadać</translation>
    </message>
    <message>
        <source>flrig has no transceiver configured</source>
        <translation>we flrig nie skonfigurowano żadnego transceivera</translation>
    </message>
    <message>
        <source>; to share the radio with it, choose %1 as the port</source>
        <translation>; aby współdzielić z nim radio, wybierz %1 jako port</translation>
    </message>
    <message>
        <source>; %1 (process %2) runs as another user: share the radio with it as %1://127.0.0.1</source>
        <translation>; %1 (proces %2) działa jako inny użytkownik: współdziel z nim radio przez %1://127.0.0.1</translation>
    </message>
    <message>
        <source>; a rigctld run as a system service is best reached as rigctld://127.0.0.1</source>
        <translation>; do rigctld uruchomionego jako usługa systemowa najlepiej łączyć się przez rigctld://127.0.0.1</translation>
    </message>
    <message>
        <source>the port name is too long</source>
        <translation>nazwa portu jest za długa</translation>
    </message>
    <message>
        <source>not a serial port but a file</source>
        <translation>to nie jest port szeregowy, lecz plik</translation>
    </message>
    <message>
        <source>not a serial port but a folder</source>
        <translation>to nie jest port szeregowy, lecz folder</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>to nie jest port szeregowy</translation>
    </message>
    <message numerus="yes">
        <source>%n processes of other users could not be checked: one of them may have the port open too</source>
        <extracomment>%n processes could not be looked into. In English one is &quot;1 process of another user could not be checked: it may have the port open too&quot;.</extracomment>
        <translation>
            <numerusform>nie udało się sprawdzić %n procesu innego użytkownika: on również może trzymać otwarty port</numerusform>
            <numerusform>nie udało się sprawdzić %n procesów innych użytkowników: jeden z nich również może trzymać otwarty port</numerusform>
            <numerusform>nie udało się sprawdzić %n procesów innych użytkowników: jeden z nich również może trzymać otwarty port</numerusform>
        </translation>
    </message>
    <message>
        <source>flrig passes each command on to the radio, but cannot tell whether the radio took it: with the radio gone (switched off, its cable out) presses still count as sent</source>
        <translation>flrig przekazuje każde polecenie do radia, ale nie może stwierdzić, czy radio je przyjęło: gdy radia nie ma (wyłączone, kabel odłączony), naciśnięcia nadal liczą się jako wysłane</translation>
    </message>
    <message>
        <source>given up after an earlier write: %1</source>
        <translation>porzucono po wcześniejszym zapisie: %1</translation>
    </message>
    <message>
        <source>the radio behind flrig does not answer</source>
        <translation>radio za flrig nie odpowiada</translation>
    </message>
</context>
<context>
    <name>LocalServers</name>
    <message>
        <source>%1 on this machine, port %2</source>
        <translation>%1 na tym komputerze, port %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>pewien program</translation>
    </message>
    <message>
        <source>%1 on this machine, port %2, the usual port of %3</source>
        <extracomment>%1, a program that is not %3, listens on port %2, the port %3 listens on by default.</extracomment>
        <translation>%1 na tym komputerze, port %2, zwykły port programu %3</translation>
    </message>
</context>
<context>
    <name>MyForm1</name>
    <message>
        <source>Program for controlling FT857 and FT817 via CAT interface</source>
        <translation>Program do sterowania FT857 i FT817 przez interfejs CAT</translation>
    </message>
    <message>
        <source>version 1.3 beta</source>
        <translation>wersja 1.3 beta</translation>
    </message>
    <message>
        <source>by %1, %2</source>
        <translation>autor: %1, %2</translation>
    </message>
    <message>
        <source>Comments on:</source>
        <translation>Uwagi na adres:</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the radio the frequency typed beside it. Each button&apos;s text must fit its design size at 8.25 points: 72 pixels here, 42 for Lock and Unlock, 62 for Open.</extracomment>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Locks the radio&apos;s dial and keys, as its LOCK key does.</extracomment>
        <translation>Blokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblok.</translation>
    </message>
    <message>
        <source>Split ON</source>
        <translation>Split WŁ</translation>
    </message>
    <message>
        <source>Split OFF</source>
        <translation>Split WYŁ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>COM status:</source>
        <translation>Status COM:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotl.:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Port COM:</translation>
    </message>
    <message>
        <source>CAT settings:</source>
        <translation>Opcje CAT:</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>COM status</source>
        <translation>Status COM</translation>
    </message>
    <message>
        <source>Frequency in kilohertz</source>
        <translation>Częstotliwość w kilohercach</translation>
    </message>
    <message>
        <source>Frequency in hertz</source>
        <translation>Częstotliwość w hercach</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port otwarty</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>How a screen reader describes the port indicator (&quot;Port open&quot;): the port is open.</extracomment>
        <translation>otwarty</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>Open channels…</source>
        <translation>Otwórz kanały…</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>File &gt; Open channels… lists them here</source>
        <translation>Plik &gt; Otwórz kanały… pokaże je tutaj</translation>
    </message>
    <message>
        <source>Channels from a CHIRP CSV file or gqrx bookmarks: File &gt; Open channels…</source>
        <translation>Kanały z pliku CSV programu CHIRP lub zakładek gqrx: Plik &gt; Otwórz kanały…</translation>
    </message>
    <message>
        <source>Picking a channel sends its mode, frequency, repeater shift and tone</source>
        <translation>Wybór kanału wysyła jego emisję, częstotliwość, przesunięcie przemiennika i ton</translation>
    </message>
    <message>
        <source>Skipped…</source>
        <extracomment>Lists the rows of the channel file that could not be read. Must fit 72 pixels at 8.25 points, as Set does.</extracomment>
        <translation>Pominięte…</translation>
    </message>
    <message>
        <source>The rows of the channel file that were skipped</source>
        <translation>Wiersze pliku kanałów, które pominięto</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Open channels</source>
        <translation>Otwórz kanały</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Wczytywanie %1…</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Pominięte wiersze</translation>
    </message>
    <message>
        <source>Rows of %1 that were skipped: %2</source>
        <translation>Pominięte wiersze pliku %1: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Listy kanałów (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Port Not Opened</source>
        <translation>Port nie jest otwarty</translation>
    </message>
    <message>
        <source>Please Select Port Settings</source>
        <translation>Wybierz ustawienia portu</translation>
    </message>
    <message>
        <source>Port isn&apos;t openned</source>
        <extracomment>The answer to Open while the port is open already: nothing changed, the port keeps its name and rate. (The English spelling is the panel&apos;s own; spell the translation as usual.)</extracomment>
        <translation>Port jest już otwarty</translation>
    </message>
    <message>
        <source>Port is openned</source>
        <translation>Port otwarty</translation>
    </message>
    <message>
        <source>Port isn&apos;t free</source>
        <translation>Port zajęty</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port zamknięty</translation>
    </message>
    <message>
        <source>Write timed out: the command may still reach the radio</source>
        <translation>Przekroczono czas zapisu: polecenie może jeszcze dotrzeć do radia</translation>
    </message>
    <message>
        <source>Write timed out: command not sent, queued commands dropped</source>
        <translation>Przekroczono czas zapisu: polecenia nie wysłano, oczekujące polecenia odrzucono</translation>
    </message>
    <message>
        <source>Write timed out: command not sent</source>
        <translation>Przekroczono czas zapisu: polecenia nie wysłano</translation>
    </message>
    <message>
        <source>Write failed (%1): close and open the port</source>
        <translation>Błąd zapisu (%1): zamknij port i otwórz go ponownie</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number</source>
        <translation>Prędkość musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number above 0</source>
        <translation>Prędkość musi być liczbą całkowitą większą od 0</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Frequency must be a whole number</source>
        <translation>Częstotliwość musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>Frequency out of range: %1 to %2 %3</source>
        <translation>Częstotliwość poza zakresem: od %1 do %2 %3</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Błąd wewnętrzny: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <source>%1: %2; sent: %3; not sent: %4</source>
        <translation>%1: %2; wysłano: %3; nie wysłano: %4</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>Port Not Opened: only the frequency box was set (%1)</source>
        <translation>Port nie jest otwarty: ustawiono tylko pole częstotliwości (%1)</translation>
    </message>
    <message>
        <source>stopped by a newer command</source>
        <translation>przerwane nowszym poleceniem</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio</source>
        <translation>Błąd zapisu (%1): polecenie może jeszcze dotrzeć do radia</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio; close and open the port</source>
        <translation>Błąd zapisu (%1): polecenie może jeszcze dotrzeć do radia; zamknij i otwórz port</translation>
    </message>
    <message>
        <source>Write failed (%1): command not sent</source>
        <translation>Błąd zapisu (%1): polecenia nie wysłano</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>QT_QPA_PLATFORM names the platform plugin &quot;%1&quot;, which is not installed</source>
        <translation>QT_QPA_PLATFORM wskazuje wtyczkę platformy „%1”, która nie jest zainstalowana</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM</source>
        <translation>usuń QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM or set it to one of: %1</source>
        <translation>usuń QT_QPA_PLATFORM lub ustaw ją na jedną z: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland support is not installed</source>
        <translation>obsługa Wayland w Qt nie jest zainstalowana</translation>
    </message>
    <message>
        <source>install Qt&apos;s Wayland support (Debian: qt6-wayland)</source>
        <translation>zainstaluj obsługę Wayland w Qt (Debian: qt6-wayland)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>wtyczka platformy Qt „%1” nie jest zainstalowana</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins)</source>
        <translation>zainstaluj ponownie wtyczki platformy Qt (Debian: qt6-qpa-plugins)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>ekran Wayland „%1” nie odpowiada</translation>
    </message>
    <message>
        <source>start Tessaly inside the running desktop session, whose display WAYLAND_DISPLAY names</source>
        <translation>uruchom Tessaly w działającej sesji pulpitu, której ekran wskazuje WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY)</source>
        <translation>nie ustawiono ekranu X (DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is set but empty</source>
        <translation>DISPLAY jest ustawiona, ale pusta</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>ekran X „%1” nie odpowiada</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session, or set DISPLAY to a running X server (over ssh, connect with ssh -X)</source>
        <translation>uruchom Tessaly z sesji pulpitu lub ustaw DISPLAY na działający serwer X (zdalnie połącz się poleceniem ssh -X)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded</source>
        <translation>nie można załadować wtyczki platformy Qt „%1”</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 shows why</source>
        <translation>zainstaluj ponownie wtyczki platformy Qt (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 pokaże dlaczego</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>nie można uruchomić systemu okien</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session</source>
        <translation>uruchom Tessaly z sesji pulpitu</translation>
    </message>
    <message>
        <source>; or </source>
        <extracomment>Joins two pieces of advice, each of which would help on its own.</extracomment>
        <translation>; lub </translation>
    </message>
    <message>
        <source>tessaly: cannot show the window: %1. %2.</source>
        <translation>tessaly: nie można pokazać okna: %1. %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tessaly: %1: %2</source>
        <translation>tessaly: %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>the panel stopped</source>
        <translation>panel zatrzymał się</translation>
    </message>
    <message>
        <source>tessaly: no display found. Tessaly is a desktop program: start it from a desktop session.</source>
        <translation>tessaly: nie znaleziono ekranu. Tessaly to program na pulpit: uruchom go z sesji pulpitu.</translation>
    </message>
    <message>
        <source>could not build the window</source>
        <translation>nie można zbudować okna</translation>
    </message>
    <message>
        <source>tessaly: cannot watch for termination signals: %1</source>
        <translation>tessaly: nie można nasłuchiwać sygnałów zakończenia: %1</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &apos;%2&apos;</source>
        <translation>%1 przyjmuje on lub off, nie „%2”</translation>
    </message>
    <message>
        <source>tessaly: %1 (see tessaly --help)</source>
        <translation>tessaly: %1 (zobacz tessaly --help)</translation>
    </message>
    <message>
        <source>--language takes one of %1, not &apos;%2&apos;</source>
        <translation>--language przyjmuje jeden z: %1, nie „%2”</translation>
    </message>
    <message>
        <source>Usage: tessaly [--language CODE] [--dtr on|off] [--rts on|off]
               [--help | --version]
Control panel for Yaesu FT-857 and FT-817 transceivers: opens its window on
the desktop, where you pick the CAT cable&apos;s serial port and baud rate, press
Open and send the radio its commands. Other arguments are ignored.

  --language CODE  speak this language rather than the desktop&apos;s; CODE is one
                   of %1
  --dtr on|off     hold the port&apos;s DTR line on or off while it is open (off)
  --rts on|off     the same for RTS (off)
                   Both stay off unless asked: interfaces that key the
                   transmitter from DTR or RTS (a Digirig, many home-made
                   cables) need them off; older RS-232 level converters
                   powered from DTR or RTS need them on. Also at the far end
                   of rfc2217:// names.
  --help           show this text and exit
  --version        show the version and exit
</source>
        <translation>Użycie: tessaly [--language CODE] [--dtr on|off] [--rts on|off]
                [--help | --version]
Panel sterowania do transceiverów Yaesu FT-857 i FT-817: otwiera swoje okno na
pulpicie, gdzie wybierasz port szeregowy kabla CAT i prędkość, naciskasz Otwórz
i wysyłasz polecenia do radia. Inne argumenty są pomijane.

  --language CODE  używaj tego języka zamiast języka pulpitu; CODE to jeden z:
                   %1
  --dtr on|off     trzymaj linię DTR portu włączoną lub wyłączoną, gdy port
                   jest otwarty (off)
  --rts on|off     to samo dla RTS (off)
                   Obie pozostają wyłączone, chyba że o to poprosisz:
                   interfejsy, które kluczują nadajnik przez DTR lub RTS
                   (Digirig, wiele domowych kabli), wymagają ich wyłączenia;
                   starsze konwertery poziomów RS-232 zasilane z DTR lub RTS
                   wymagają ich włączenia. Dotyczy też drugiego końca nazw
                   rfc2217://.
  --help           pokaż ten tekst i zakończ
  --version        pokaż wersję i zakończ
</translation>
    </message>
    <message>
        <source>%1 takes a file name: %2 FILE</source>
        <translation>%1 wymaga nazwy pliku: %2 PLIK</translation>
    </message>
    <message>
        <source>  --channels FILE  open the channel list FILE at the start, as File &gt; Open
                   channels does: a CSV file exported by CHIRP, or gqrx&apos;s
                   bookmarks.csv
</source>
        <translation>  --channels FILE  otwórz przy starcie listę kanałów FILE, jak Plik &gt; Otwórz
                   kanały: plik CSV wyeksportowany z CHIRP albo bookmarks.csv
                   programu gqrx
</translation>
    </message>
    <message>
        <source>  --trace [FILE]   write every Open and Close, frame sent, answer and failure
                   with its time to standard error, or add it to the end of
                   FILE; send it with your question when the radio does not do
                   as asked
</source>
        <translation>  --trace [FILE]   zapisz każde otwarcie i zamknięcie, każdą wysłaną ramkę, każdą
                   odpowiedź i każdy błąd wraz z czasem na standardowe wyjście
                   błędów albo dopisz je na końcu pliku FILE; dołącz to do pytania,
                   gdy radio nie robi tego, o co je poproszono
</translation>
    </message>
    <message>
        <source>tessaly: cannot write the trace to %1: %2</source>
        <translation>tessaly: nie można zapisać śladu do %1: %2</translation>
    </message>
</context>
</TS>
