<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Channels</name>
    <message>
        <source>receive only</source>
        <extracomment>Beside a channel of the list that is for listening only (CHIRP&apos;s duplex &quot;off&quot;).</extracomment>
        <translation>solo ricezione</translation>
    </message>
    <message>
        <source>The radio cannot be set to the mode &apos;%1&apos; over CAT</source>
        <translation>La radio non può essere impostata sul modo «%1» via CAT</translation>
    </message>
    <message>
        <source>%1 Hz is not one of the radio&apos;s 50 CTCSS tones</source>
        <translation>%1 Hz non è uno dei 50 toni CTCSS della radio</translation>
    </message>
    <message>
        <source>DCS %1 is not one of the radio&apos;s 104 DCS codes</source>
        <translation>DCS %1 non è uno dei 104 codici DCS della radio</translation>
    </message>
    <message>
        <source>Reversed tone or DCS polarity (%1): the radio has none</source>
        <translation>Tono invertito o polarità DCS invertita (%1): la radio non li ha</translation>
    </message>
    <message>
        <source>Cross tone: the radio keeps one tone or code for both ways</source>
        <translation>Tono incrociato: la radio tiene un solo tono o codice per entrambe le direzioni</translation>
    </message>
    <message>
        <source>Odd split: the radio takes only a repeater shift over CAT</source>
        <translation>Split libero: la radio accetta via CAT solo uno shift da ponte</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands (%2)</source>
        <translation>%1 MHz è fuori dalle bande della radio (%2)</translation>
    </message>
    <message>
        <source>%1 MHz is in the broadcast band, where the radio takes wide FM only</source>
        <translation>%1 MHz è nella banda di radiodiffusione, dove la radio accetta solo FM larga</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s 10 Hz steps</source>
        <translation>%1 Hz non è nei passi di 10 Hz della radio</translation>
    </message>
    <message>
        <source>An offset of %1 Hz is not in 10 Hz steps below 1000 MHz</source>
        <translation>Uno shift di %1 Hz non è in passi di 10 Hz sotto 1000 MHz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a frequency</source>
        <translation>«%1» non è una frequenza</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an offset</source>
        <translation>«%1» non è uno shift</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone</source>
        <translation>«%1» non è un tono</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a DCS code</source>
        <translation>«%1» non è un codice DCS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duplex (+, -, split, off or empty)</source>
        <translation>«%1» non è un duplex (+, -, split, off o vuoto)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone mode (Tone, TSQL, DTCS, Cross or empty)</source>
        <translation>«%1» non è un modo tono (Tone, TSQL, DTCS, Cross o vuoto)</translation>
    </message>
    <message>
        <source>too few fields (%1)</source>
        <translation>troppo pochi campi (%1)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>più lunga di %1 byte</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequenza</translation>
    </message>
    <message>
        <source>repeater shift</source>
        <translation>shift del ponte</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>scostamento</translation>
    </message>
    <message>
        <source>tone mode</source>
        <translation>modo tono</translation>
    </message>
    <message>
        <source>CTCSS tone</source>
        <translation>tono CTCSS</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>codice DCS</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a list may be</source>
        <translation>%1 supera %2 MiB, il massimo per un elenco</translation>
    </message>
    <message>
        <source>%1 line %2: not a text file</source>
        <translation>%1 riga %2: non è un file di testo</translation>
    </message>
    <message>
        <source>%1 line %2: neither a CHIRP CSV header nor a gqrx bookmarks file</source>
        <translation>%1 riga %2: né un&apos;intestazione CSV di CHIRP né un file di segnalibri di gqrx</translation>
    </message>
    <message>
        <source>%1 line %2: CHIRP&apos;s header has no Frequency column</source>
        <translation>%1 riga %2: l&apos;intestazione di CHIRP non ha la colonna Frequency</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 riga %2: %3</translation>
    </message>
    <message>
        <source>channels read: %1</source>
        <translation>canali letti: %1</translation>
    </message>
    <message>
        <source>rows skipped: %1</source>
        <translation>righe scartate: %1</translation>
    </message>
    <message>
        <source>only the first %1 rows were read</source>
        <translation>sono state lette solo le prime %1 righe</translation>
    </message>
</context>
<context>
    <name>FrequencyTuner</name>
    <message>
        <source>Tune: Up/Down step the digit left of the cursor, the mouse wheel the digit under the pointer, Page Up/Page Down 1 MHz. With the port open each step is sent as Set sends it.</source>
        <translation>Sintonia: Su/Giù cambiano la cifra a sinistra del cursore, la rotella la cifra sotto il puntatore, Pag Su/Pag Giù di 1 MHz. Con la porta aperta ogni passo viene inviato come con Imposta.</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>the server is not flrig</source>
        <translation>il server non è flrig</translation>
    </message>
    <message>
        <source>the server is not flrig (it said &quot;%1&quot;)</source>
        <translation>il server non è flrig (ha risposto «%1»)</translation>
    </message>
    <message>
        <source>flrig has no radio connected</source>
        <translation>flrig non ha nessun apparato collegato</translation>
    </message>
    <message>
        <source>port is already open</source>
        <translation>la porta è già aperta</translation>
    </message>
    <message>
        <source>give flrig as %1://HOST[:PORT]</source>
        <translation>indicare flrig come %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>port is not open</source>
        <translation>la porta non è aperta</translation>
    </message>
    <message>
        <source>flrig did not answer within %1 ms</source>
        <translation>flrig non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>flrig refused the frame (%1)</source>
        <translation>flrig ha rifiutato il comando (%1)</translation>
    </message>
    <message>
        <source>flrig answered the frame with something else</source>
        <translation>flrig ha risposto al comando con altro</translation>
    </message>
    <message>
        <source>the server refused %1 baud</source>
        <translation>il server ha rifiutato %1 baud</translation>
    </message>
    <message>
        <source>the server refused 8 data bits</source>
        <translation>il server ha rifiutato 8 bit di dati</translation>
    </message>
    <message>
        <source>the server refused no parity</source>
        <translation>il server ha rifiutato «nessuna parità»</translation>
    </message>
    <message>
        <source>the server refused 2 stop bits</source>
        <translation>il server ha rifiutato 2 bit di stop</translation>
    </message>
    <message>
        <source>the server refused to switch flow control off</source>
        <translation>il server ha rifiutato di disattivare il controllo di flusso</translation>
    </message>
    <message>
        <source>the server does not offer port control (RFC 2217)</source>
        <translation>il server non offre il controllo della porta (RFC 2217)</translation>
    </message>
    <message>
        <source>give the server as %1://HOST:PORT</source>
        <translation>indicare il server come %1://HOST:PORT</translation>
    </message>
    <message>
        <source>the baud rate is not valid</source>
        <translation>la velocità non è valida</translation>
    </message>
    <message>
        <source>write timed out</source>
        <translation>tempo di scrittura scaduto</translation>
    </message>
    <message>
        <source>the connection was dropped after a write timed out</source>
        <translation>connessione chiusa dopo un tempo di scrittura scaduto</translation>
    </message>
    <message>
        <source>rigctld answered RPRT %1 (%2)</source>
        <translation>rigctld ha risposto RPRT %1 (%2)</translation>
    </message>
    <message>
        <source>the server is not rigctld</source>
        <translation>il server non è rigctld</translation>
    </message>
    <message>
        <source>the server is not rigctld (it said &quot;%1&quot;)</source>
        <translation>il server non è rigctld (ha risposto «%1»)</translation>
    </message>
    <message>
        <source>give rigctld as %1://HOST[:PORT]</source>
        <translation>indicare rigctld come %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>rigctld has the radio switched off</source>
        <translation>secondo rigctld l&apos;apparato è spento</translation>
    </message>
    <message>
        <source>rigctld did not answer within %1 ms</source>
        <translation>rigctld non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>port is busy or access is denied</source>
        <translation>la porta è occupata o l&apos;accesso è negato</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>porta inesistente</translation>
    </message>
    <message>
        <source>the device refuses these settings</source>
        <translation>il dispositivo rifiuta queste impostazioni</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>%1 (process %2) has the port open</source>
        <translation>%1 (processo %2) tiene aperta la porta</translation>
    </message>
    <message>
        <source>the line is gone</source>
        <translation>il collegamento con il dispositivo si è interrotto</translation>
    </message>
    <message>
        <source>no such host (the name server did not answer)</source>
        <translation>host sconosciuto (il server dei nomi non ha risposto)</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>host sconosciuto</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>nessuna risposta entro %1 s</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>il server ha chiuso la connessione</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>il server ha smesso di rispondere</translation>
    </message>
    <message>
        <source>flrig has no transceiver configured</source>
        <translation>in flrig non è configurato nessun ricetrasmettitore</translation>
    </message>
    <message>
        <source>; to share the radio with it, choose %1 as the port</source>
        <translation>; per condividere l&apos;apparato con esso, scegliere %1 come porta</translation>
    </message>
    <message>
        <source>; %1 (process %2) runs as another user: share the radio with it as %1://127.0.0.1</source>
        <translation>; %1 (processo %2) è in esecuzione con un altro utente: condividere l&apos;apparato con esso tramite %1://127.0.0.1</translation>
    </message>
    <message>
        <source>; a rigctld run as a system service is best reached as rigctld://127.0.0.1</source>
        <translation>; un rigctld avviato come servizio di sistema si raggiunge meglio con rigctld://127.0.0.1</translation>
    </message>
    <message>
        <source>the port name is too long</source>
        <translation>il nome della porta è troppo lungo</translation>
    </message>
    <message>
        <source>not a serial port but a file</source>
        <translation>non è una porta seriale ma un file</translation>
    </message>
    <message>
        <source>not a serial port but a folder</source>
        <translation>non è una porta seriale ma una cartella</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>non è una porta seriale</translation>
    </message>
    <message numerus="yes">
        <source>%n processes of other users could not be checked: one of them may have the port open too</source>
        <extracomment>%n processes could not be looked into. In English one is &quot;1 process of another user could not be checked: it may have the port open too&quot;.</extracomment>
        <translation>
            <numerusform>non è stato possibile controllare %n processo di un altro utente: potrebbe anch&apos;esso tenere aperta la porta</numerusform>
            <numerusform>non è stato possibile controllare %n processi di altri utenti: uno di essi potrebbe anch&apos;esso tenere aperta la porta</numerusform>
        </translation>
    </message>
    <message>
        <source>flrig passes each command on to the radio, but cannot tell whether the radio took it: with the radio gone (switched off, its cable out) presses still count as sent</source>
        <translation>flrig inoltra ogni comando all&apos;apparato, ma non può sapere se l&apos;apparato l&apos;ha ricevuto: senza l&apos;apparato (spento, cavo staccato) le pressioni contano comunque come inviate</translation>
    </message>
    <message>
        <source>given up after an earlier write: %1</source>
        <translation>abbandonata dopo una scrittura precedente: %1</translation>
    </message>
    <message>
        <source>the radio behind flrig does not answer</source>
        <translation>l&apos;apparato dietro flrig non risponde</translation>
    </message>
</context>
<context>
    <name>LocalServers</name>
    <message>
        <source>%1 on this machine, port %2</source>
        <translation>%1 su questo computer, porta %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programma</translation>
    </message>
    <message>
        <source>%1 on this machine, port %2, the usual port of %3</source>
        <extracomment>%1, a program that is not %3, listens on port %2, the port %3 listens on by default.</extracomment>
        <translation>%1 su questo computer, porta %2, la porta abituale di %3</translation>
    </message>
</context>
<context>
    <name>MyForm1</name>
    <message>
        <source>Program for controlling FT857 and FT817 via CAT interface</source>
        <translation>Programma per controllare FT857 e FT817 tramite interfaccia CAT</translation>
    </message>
    <message>
        <source>version 1.3 beta</source>
        <translation>versione 1.3 beta</translation>
    </message>
    <message>
        <source>by %1, %2</source>
        <translation>di %1, %2</translation>
    </message>
    <message>
        <source>Comments on:</source>
        <translation>Commenti a:</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the radio the frequency typed beside it. Each button&apos;s text must fit its design size at 8.25 points: 72 pixels here, 42 for Lock and Unlock, 62 for Open.</extracomment>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Locks the radio&apos;s dial and keys, as its LOCK key does.</extracomment>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Split ON</source>
        <translation>Split ON</translation>
    </message>
    <message>
        <source>Split OFF</source>
        <translation>Split OFF</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>COM status:</source>
        <translation>Stato COM:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>CAT settings:</source>
        <translation>Parametri CAT:</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocità in baud</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>COM status</source>
        <translation>Stato COM</translation>
    </message>
    <message>
        <source>Frequency in kilohertz</source>
        <translation>Frequenza in kilohertz</translation>
    </message>
    <message>
        <source>Frequency in hertz</source>
        <translation>Frequenza in hertz</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Porta aperta</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>How a screen reader describes the port indicator (&quot;Port open&quot;): the port is open.</extracomment>
        <translation>aperta</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>chiusa</translation>
    </message>
    <message>
        <source>Open channels…</source>
        <translation>Apri canali…</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>File &gt; Open channels… lists them here</source>
        <translation>File &gt; Apri canali… li elenca qui</translation>
    </message>
    <message>
        <source>Channels from a CHIRP CSV file or gqrx bookmarks: File &gt; Open channels…</source>
        <translation>Canali da un file CSV di CHIRP o dai segnalibri di gqrx: File &gt; Apri canali…</translation>
    </message>
    <message>
        <source>Picking a channel sends its mode, frequency, repeater shift and tone</source>
        <translation>Scegliere un canale invia modo, frequenza, shift del ponte e tono</translation>
    </message>
    <message>
        <source>Skipped…</source>
        <extracomment>Lists the rows of the channel file that could not be read. Must fit 72 pixels at 8.25 points, as Set does.</extracomment>
        <translation>Scartate…</translation>
    </message>
    <message>
        <source>The rows of the channel file that were skipped</source>
        <translation>Le righe del file dei canali che sono state scartate</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Open channels</source>
        <translation>Apri canali</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Righe scartate</translation>
    </message>
    <message>
        <source>Rows of %1 that were skipped: %2</source>
        <translation>Righe di %1 scartate: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Elenchi di canali (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Port Not Opened</source>
        <translation>Porta non aperta</translation>
    </message>
    <message>
        <source>Please Select Port Settings</source>
        <translation>Selezionare le impostazioni della porta</translation>
    </message>
    <message>
        <source>Port isn&apos;t openned</source>
        <extracomment>The answer to Open while the port is open already: nothing changed, the port keeps its name and rate. (The English spelling is the panel&apos;s own; spell the translation as usual.)</extracomment>
        <translation>Porta già aperta</translation>
    </message>
    <message>
        <source>Port is openned</source>
        <translation>Porta aperta</translation>
    </message>
    <message>
        <source>Port isn&apos;t free</source>
        <translation>Porta occupata</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Porta chiusa</translation>
    </message>
    <message>
        <source>Write timed out: the command may still reach the radio</source>
        <translation>Tempo di scrittura scaduto: il comando potrebbe ancora arrivare all&apos;apparato</translation>
    </message>
    <message>
        <source>Write timed out: command not sent, queued commands dropped</source>
        <translation>Tempo di scrittura scaduto: comando non inviato, comandi in coda scartati</translation>
    </message>
    <message>
        <source>Write timed out: command not sent</source>
        <translation>Tempo di scrittura scaduto: comando non inviato</translation>
    </message>
    <message>
        <source>Write failed (%1): close and open the port</source>
        <translation>Scrittura non riuscita (%1): chiudere e riaprire la porta</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number</source>
        <translation>La velocità deve essere un numero intero</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number above 0</source>
        <translation>La velocità deve essere un numero intero maggiore di 0</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Frequency must be a whole number</source>
        <translation>La frequenza deve essere un numero intero</translation>
    </message>
    <message>
        <source>Frequency out of range: %1 to %2 %3</source>
        <translation>Frequenza fuori intervallo: da %1 a %2 %3</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Errore interno: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>%1: %2; sent: %3; not sent: %4</source>
        <translation>%1: %2; inviato: %3; non inviato: %4</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>Port Not Opened: only the frequency box was set (%1)</source>
        <translation>Porta non aperta: è stata impostata solo la casella della frequenza (%1)</translation>
    </message>
    <message>
        <source>stopped by a newer command</source>
        <translation>interrotto da un comando più recente</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio</source>
        <translation>Scrittura non riuscita (%1): il comando potrebbe ancora arrivare all&apos;apparato</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio; close and open the port</source>
        <translation>Scrittura non riuscita (%1): il comando potrebbe ancora arrivare all&apos;apparato; chiudere e riaprire la porta</translation>
    </message>
    <message>
        <source>Write failed (%1): command not sent</source>
        <translation>Scrittura non riuscita (%1): comando non inviato</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>QT_QPA_PLATFORM names the platform plugin &quot;%1&quot;, which is not installed</source>
        <translation>QT_QPA_PLATFORM indica il plugin di piattaforma «%1», che non è installato</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM</source>
        <translation>rimuovere QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM or set it to one of: %1</source>
        <translation>rimuovere QT_QPA_PLATFORM o impostarla su uno di questi valori: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland support is not installed</source>
        <translation>il supporto Wayland di Qt non è installato</translation>
    </message>
    <message>
        <source>install Qt&apos;s Wayland support (Debian: qt6-wayland)</source>
        <translation>installare il supporto Wayland di Qt (Debian: qt6-wayland)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>il plugin di piattaforma Qt «%1» non è installato</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins)</source>
        <translation>reinstallare i plugin di piattaforma di Qt (Debian: qt6-qpa-plugins)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>il display Wayland «%1» non risponde</translation>
    </message>
    <message>
        <source>start Tessaly inside the running desktop session, whose display WAYLAND_DISPLAY names</source>
        <translation>avviare Tessaly nella sessione desktop in corso, il cui display è indicato da WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY)</source>
        <translation>nessun display X impostato (DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is set but empty</source>
        <translation>DISPLAY è impostata ma vuota</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>il display X «%1» non risponde</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session, or set DISPLAY to a running X server (over ssh, connect with ssh -X)</source>
        <translation>avviare Tessaly da una sessione desktop, o impostare DISPLAY su un server X attivo (via ssh, connettersi con ssh -X)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded</source>
        <translation>impossibile caricare il plugin di piattaforma Qt «%1»</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 shows why</source>
        <translation>reinstallare i plugin di piattaforma di Qt (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 mostra il perché</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>impossibile avviare il sistema a finestre</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session</source>
        <translation>avviare Tessaly da una sessione desktop</translation>
    </message>
    <message>
        <source>; or </source>
        <extracomment>Joins two pieces of advice, each of which would help on its own.</extracomment>
        <translation>; oppure </translation>
    </message>
    <message>
        <source>tessaly: cannot show the window: %1. %2.</source>
        <translation>tessaly: impossibile mostrare la finestra: %1. %2.</translation>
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
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>the panel stopped</source>
        <translation>il pannello si è fermato</translation>
    </message>
    <message>
        <source>tessaly: no display found. Tessaly is a desktop program: start it from a desktop session.</source>
        <translation>tessaly: nessun display trovato. Tessaly è un programma desktop: avviarlo da una sessione desktop.</translation>
    </message>
    <message>
        <source>could not build the window</source>
        <translation>impossibile costruire la finestra</translation>
    </message>
    <message>
        <source>tessaly: cannot watch for termination signals: %1</source>
        <translation>tessaly: impossibile sorvegliare i segnali di terminazione: %1</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &apos;%2&apos;</source>
        <translation>%1 accetta on oppure off, non «%2»</translation>
    </message>
    <message>
        <source>tessaly: %1 (see tessaly --help)</source>
        <translation>tessaly: %1 (vedere tessaly --help)</translation>
    </message>
    <message>
        <source>--language takes one of %1, not &apos;%2&apos;</source>
        <translation>--language accetta uno tra %1, non «%2»</translation>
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
        <translation>Uso: tessaly [--language CODE] [--dtr on|off] [--rts on|off]
             [--help | --version]
Pannello di controllo per i ricetrasmettitori Yaesu FT-857 e FT-817: apre la
sua finestra sul desktop, dove si sceglie la porta seriale del cavo CAT e la
velocità, si preme Apri e si inviano i comandi all&apos;apparato. Gli altri
argomenti sono ignorati.

  --language CODE  usa questa lingua invece di quella del desktop; CODE è uno
                   tra %1
  --dtr on|off     tiene la linea DTR della porta attiva o no mentre è aperta
                   (off)
  --rts on|off     lo stesso per RTS (off)
                   Entrambe restano disattivate se non richiesto: le
                   interfacce che mandano in trasmissione con DTR o RTS (un
                   Digirig, molti cavi fatti in casa) le vogliono disattivate;
                   i vecchi convertitori di livello RS-232 alimentati da DTR o
                   RTS le vogliono attive. Vale anche all&apos;altro capo dei nomi
                   rfc2217://.
  --help           mostra questo testo ed esce
  --version        mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>%1 takes a file name: %2 FILE</source>
        <translation>%1 richiede un nome di file: %2 FILE</translation>
    </message>
    <message>
        <source>  --channels FILE  open the channel list FILE at the start, as File &gt; Open
                   channels does: a CSV file exported by CHIRP, or gqrx&apos;s
                   bookmarks.csv
</source>
        <translation>  --channels FILE  apre all&apos;avvio l&apos;elenco di canali FILE, come File &gt; Apri
                   canali: un CSV esportato da CHIRP o il bookmarks.csv
                   di gqrx
</translation>
    </message>
    <message>
        <source>  --trace [FILE]   write every Open and Close, frame sent, answer and failure
                   with its time to standard error, or add it to the end of
                   FILE; send it with your question when the radio does not do
                   as asked
</source>
        <translation>  --trace [FILE]   scrive ogni apertura e chiusura, ogni trama inviata, ogni
                   risposta e ogni errore con l&apos;ora sullo standard error, o li
                   aggiunge in fondo a FILE; lo invii con la sua domanda quando la
                   radio non fa quanto richiesto
</translation>
    </message>
    <message>
        <source>tessaly: cannot write the trace to %1: %2</source>
        <translation>tessaly: impossibile scrivere la traccia in %1: %2</translation>
    </message>
</context>
</TS>
