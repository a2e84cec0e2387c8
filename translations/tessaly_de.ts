<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Channels</name>
    <message>
        <source>receive only</source>
        <extracomment>Beside a channel of the list that is for listening only (CHIRP&apos;s duplex &quot;off&quot;).</extracomment>
        <translation>nur Empfang</translation>
    </message>
    <message>
        <source>The radio cannot be set to the mode &apos;%1&apos; over CAT</source>
        <translation>Das Funkgerät lässt sich über CAT nicht auf die Betriebsart „%1“ stellen</translation>
    </message>
    <message>
        <source>%1 Hz is not one of the radio&apos;s 50 CTCSS tones</source>
        <translation>%1 Hz ist keiner der 50 CTCSS-Töne des Funkgeräts</translation>
    </message>
    <message>
        <source>DCS %1 is not one of the radio&apos;s 104 DCS codes</source>
        <translation>DCS %1 ist keiner der 104 DCS-Codes des Funkgeräts</translation>
    </message>
    <message>
        <source>Reversed tone or DCS polarity (%1): the radio has none</source>
        <translation>Umgekehrter Ton oder umgekehrte DCS-Polarität (%1): das Funkgerät kennt sie nicht</translation>
    </message>
    <message>
        <source>Cross tone: the radio keeps one tone or code for both ways</source>
        <translation>Kreuzton: das Funkgerät hat einen Ton oder Code für beide Richtungen</translation>
    </message>
    <message>
        <source>Odd split: the radio takes only a repeater shift over CAT</source>
        <translation>Beliebiger Split: das Funkgerät nimmt über CAT nur eine Relaisablage an</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands (%2)</source>
        <translation>%1 MHz liegt außerhalb der Bänder des Funkgeräts (%2)</translation>
    </message>
    <message>
        <source>%1 MHz is in the broadcast band, where the radio takes wide FM only</source>
        <translation>%1 MHz liegt im Rundfunkband, wo das Funkgerät nur Breitband-FM nimmt</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s 10 Hz steps</source>
        <translation>%1 Hz liegt nicht im 10-Hz-Raster des Funkgeräts</translation>
    </message>
    <message>
        <source>An offset of %1 Hz is not in 10 Hz steps below 1000 MHz</source>
        <translation>Eine Ablage von %1 Hz liegt nicht im 10-Hz-Raster unter 1000 MHz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a frequency</source>
        <translation>„%1“ ist keine Frequenz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an offset</source>
        <translation>„%1“ ist keine Ablage</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone</source>
        <translation>„%1“ ist kein Ton</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a DCS code</source>
        <translation>„%1“ ist kein DCS-Code</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duplex (+, -, split, off or empty)</source>
        <translation>„%1“ ist kein Duplex (+, -, split, off oder leer)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone mode (Tone, TSQL, DTCS, Cross or empty)</source>
        <translation>„%1“ ist keine Tonart (Tone, TSQL, DTCS, Cross oder leer)</translation>
    </message>
    <message>
        <source>too few fields (%1)</source>
        <translation>zu wenige Felder (%1)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Bytes</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>repeater shift</source>
        <translation>Relaisablage</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Ablagebetrag</translation>
    </message>
    <message>
        <source>tone mode</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>CTCSS tone</source>
        <translation>CTCSS-Ton</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>DCS-Code</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a list may be</source>
        <translation>%1 ist größer als %2 MiB, die Höchstgröße einer Liste</translation>
    </message>
    <message>
        <source>%1 line %2: not a text file</source>
        <translation>%1 Zeile %2: keine Textdatei</translation>
    </message>
    <message>
        <source>%1 line %2: neither a CHIRP CSV header nor a gqrx bookmarks file</source>
        <translation>%1 Zeile %2: weder eine CHIRP-CSV-Kopfzeile noch eine gqrx-Lesezeichendatei</translation>
    </message>
    <message>
        <source>%1 line %2: CHIRP&apos;s header has no Frequency column</source>
        <translation>%1 Zeile %2: der CHIRP-Kopfzeile fehlt die Spalte Frequency</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 Zeile %2: %3</translation>
    </message>
    <message>
        <source>channels read: %1</source>
        <translation>Kanäle gelesen: %1</translation>
    </message>
    <message>
        <source>rows skipped: %1</source>
        <translation>Zeilen ausgelassen: %1</translation>
    </message>
    <message>
        <source>only the first %1 rows were read</source>
        <translation>nur die ersten %1 Zeilen wurden gelesen</translation>
    </message>
</context>
<context>
    <name>FrequencyTuner</name>
    <message>
        <source>Tune: Up/Down step the digit left of the cursor, the mouse wheel the digit under the pointer, Page Up/Page Down 1 MHz. With the port open each step is sent as Set sends it.</source>
        <translation>Abstimmen: Auf/Ab ändern die Ziffer links vom Cursor, das Mausrad die Ziffer unter dem Zeiger, Bild auf/Bild ab um 1 MHz. Bei offenem Port sendet jeder Schritt die Frequenz wie „Einstellen“.</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>the server is not flrig</source>
        <translation>der Server ist kein flrig</translation>
    </message>
    <message>
        <source>the server is not flrig (it said &quot;%1&quot;)</source>
        <translation>der Server ist kein flrig (er antwortete „%1“)</translation>
    </message>
    <message>
        <source>flrig has no radio connected</source>
        <translation>an flrig ist kein Funkgerät angeschlossen</translation>
    </message>
    <message>
        <source>port is already open</source>
        <translation>der Port ist schon offen</translation>
    </message>
    <message>
        <source>give flrig as %1://HOST[:PORT]</source>
        <translation>flrig als %1://HOST[:PORT] angeben</translation>
    </message>
    <message>
        <source>port is not open</source>
        <translation>der Port ist nicht offen</translation>
    </message>
    <message>
        <source>flrig did not answer within %1 ms</source>
        <translation>flrig hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>flrig refused the frame (%1)</source>
        <translation>flrig hat den Befehl abgelehnt (%1)</translation>
    </message>
    <message>
        <source>flrig answered the frame with something else</source>
        <translation>flrig hat auf den Befehl etwas anderes geantwortet</translation>
    </message>
    <message>
        <source>the server refused %1 baud</source>
        <translation>der Server lehnt %1 Baud ab</translation>
    </message>
    <message>
        <source>the server refused 8 data bits</source>
        <translation>der Server lehnt 8 Datenbits ab</translation>
    </message>
    <message>
        <source>the server refused no parity</source>
        <translation>der Server lehnt „keine Parität“ ab</translation>
    </message>
    <message>
        <source>the server refused 2 stop bits</source>
        <translation>der Server lehnt 2 Stoppbits ab</translation>
    </message>
    <message>
        <source>the server refused to switch flow control off</source>
        <translation>der Server lässt die Flusssteuerung nicht abschalten</translation>
    </message>
    <message>
        <source>the server does not offer port control (RFC 2217)</source>
        <translation>der Server bietet keine Port-Steuerung (RFC 2217)</translation>
    </message>
    <message>
        <source>give the server as %1://HOST:PORT</source>
        <translation>den Server als %1://HOST:PORT angeben</translation>
    </message>
    <message>
        <source>the baud rate is not valid</source>
        <translation>die Baudrate ist ungültig</translation>
    </message>
    <message>
        <source>write timed out</source>
        <translation>Zeitüberschreitung beim Schreiben</translation>
    </message>
    <message>
        <source>the connection was dropped after a write timed out</source>
        <translation>die Verbindung wurde nach einer Zeitüberschreitung beim Schreiben getrennt</translation>
    </message>
    <message>
        <source>rigctld answered RPRT %1 (%2)</source>
        <translation>rigctld antwortete RPRT %1 (%2)</translation>
    </message>
    <message>
        <source>the server is not rigctld</source>
        <translation>der Server ist kein rigctld</translation>
    </message>
    <message>
        <source>the server is not rigctld (it said &quot;%1&quot;)</source>
        <translation>der Server ist kein rigctld (er antwortete „%1“)</translation>
    </message>
    <message>
        <source>give rigctld as %1://HOST[:PORT]</source>
        <translation>rigctld als %1://HOST[:PORT] angeben</translation>
    </message>
    <message>
        <source>rigctld has the radio switched off</source>
        <translation>laut rigctld ist das Funkgerät ausgeschaltet</translation>
    </message>
    <message>
        <source>rigctld did not answer within %1 ms</source>
        <translation>rigctld hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>port is busy or access is denied</source>
        <translation>der Port ist belegt oder der Zugriff wird verweigert</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>diesen Port gibt es nicht</translation>
    </message>
    <message>
        <source>the device refuses these settings</source>
        <translation>das Gerät lehnt diese Einstellungen ab</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>%1 (process %2) has the port open</source>
        <translation>%1 (Prozess %2) hält den Port offen</translation>
    </message>
    <message>
        <source>the line is gone</source>
        <translation>die Verbindung zum Gerät ist abgerissen</translation>
    </message>
    <message>
        <source>no such host (the name server did not answer)</source>
        <translation>unbekannter Rechner (der Nameserver hat nicht geantwortet)</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>unbekannter Rechner</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>flrig has no transceiver configured</source>
        <translation>in flrig ist kein Transceiver eingestellt</translation>
    </message>
    <message>
        <source>; to share the radio with it, choose %1 as the port</source>
        <translation>; um das Funkgerät mit ihm zu teilen, %1 als Port wählen</translation>
    </message>
    <message>
        <source>; %1 (process %2) runs as another user: share the radio with it as %1://127.0.0.1</source>
        <translation>; %1 (Prozess %2) läuft unter einem anderen Benutzer: das Funkgerät mit ihm über %1://127.0.0.1 teilen</translation>
    </message>
    <message>
        <source>; a rigctld run as a system service is best reached as rigctld://127.0.0.1</source>
        <translation>; ein als Systemdienst laufendes rigctld erreicht man am besten über rigctld://127.0.0.1</translation>
    </message>
    <message>
        <source>the port name is too long</source>
        <translation>der Name des Ports ist zu lang</translation>
    </message>
    <message>
        <source>not a serial port but a file</source>
        <translation>kein serieller Port, sondern eine Datei</translation>
    </message>
    <message>
        <source>not a serial port but a folder</source>
        <translation>kein serieller Port, sondern ein Ordner</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>kein serieller Port</translation>
    </message>
    <message numerus="yes">
        <source>%n processes of other users could not be checked: one of them may have the port open too</source>
        <extracomment>%n processes could not be looked into. In English one is &quot;1 process of another user could not be checked: it may have the port open too&quot;.</extracomment>
        <translation>
            <numerusform>%n Prozess eines anderen Benutzers konnte nicht geprüft werden: Er könnte den Port ebenfalls offen halten</numerusform>
            <numerusform>%n Prozesse anderer Benutzer konnten nicht geprüft werden: Einer von ihnen könnte den Port ebenfalls offen halten</numerusform>
        </translation>
    </message>
    <message>
        <source>flrig passes each command on to the radio, but cannot tell whether the radio took it: with the radio gone (switched off, its cable out) presses still count as sent</source>
        <translation>flrig gibt jeden Befehl an das Funkgerät weiter, kann aber nicht feststellen, ob das Funkgerät ihn angenommen hat: ist das Funkgerät weg (ausgeschaltet, Kabel gezogen), gelten Tastendrücke trotzdem als gesendet</translation>
    </message>
    <message>
        <source>given up after an earlier write: %1</source>
        <translation>nach einem früheren Schreibvorgang aufgegeben: %1</translation>
    </message>
    <message>
        <source>the radio behind flrig does not answer</source>
        <translation>das Funkgerät hinter flrig antwortet nicht</translation>
    </message>
</context>
<context>
    <name>LocalServers</name>
    <message>
        <source>%1 on this machine, port %2</source>
        <translation>%1 auf diesem Rechner, Port %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <source>%1 on this machine, port %2, the usual port of %3</source>
        <extracomment>%1, a program that is not %3, listens on port %2, the port %3 listens on by default.</extracomment>
        <translation>%1 auf diesem Rechner, Port %2, der übliche Port von %3</translation>
    </message>
</context>
<context>
    <name>MyForm1</name>
    <message>
        <source>Program for controlling FT857 and FT817 via CAT interface</source>
        <translation>Programm zur Steuerung von FT857 und FT817 über die CAT-Schnittstelle</translation>
    </message>
    <message>
        <source>version 1.3 beta</source>
        <translation>Version 1.3 beta</translation>
    </message>
    <message>
        <source>by %1, %2</source>
        <translation>von %1, %2</translation>
    </message>
    <message>
        <source>Comments on:</source>
        <translation>Anmerkungen an:</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the radio the frequency typed beside it. Each button&apos;s text must fit its design size at 8.25 points: 72 pixels here, 42 for Lock and Unlock, 62 for Open.</extracomment>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Locks the radio&apos;s dial and keys, as its LOCK key does.</extracomment>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Split ON</source>
        <translation>Split EIN</translation>
    </message>
    <message>
        <source>Split OFF</source>
        <translation>Split AUS</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>COM status:</source>
        <translation>COM-Status:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>CAT settings:</source>
        <translation>CAT-Optionen:</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>COM status</source>
        <translation>COM-Status</translation>
    </message>
    <message>
        <source>Frequency in kilohertz</source>
        <translation>Frequenz in Kilohertz</translation>
    </message>
    <message>
        <source>Frequency in hertz</source>
        <translation>Frequenz in Hertz</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port offen</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>How a screen reader describes the port indicator (&quot;Port open&quot;): the port is open.</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>Open channels…</source>
        <translation>Kanäle öffnen…</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>File &gt; Open channels… lists them here</source>
        <translation>Datei &gt; Kanäle öffnen… listet sie hier auf</translation>
    </message>
    <message>
        <source>Channels from a CHIRP CSV file or gqrx bookmarks: File &gt; Open channels…</source>
        <translation>Kanäle aus einer CHIRP-CSV-Datei oder aus gqrx-Lesezeichen: Datei &gt; Kanäle öffnen…</translation>
    </message>
    <message>
        <source>Picking a channel sends its mode, frequency, repeater shift and tone</source>
        <translation>Die Wahl eines Kanals sendet Betriebsart, Frequenz, Relaisablage und Ton</translation>
    </message>
    <message>
        <source>Skipped…</source>
        <extracomment>Lists the rows of the channel file that could not be read. Must fit 72 pixels at 8.25 points, as Set does.</extracomment>
        <translation>Fehler…</translation>
    </message>
    <message>
        <source>The rows of the channel file that were skipped</source>
        <translation>Die Zeilen der Kanaldatei, die ausgelassen wurden</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Open channels</source>
        <translation>Kanäle öffnen</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Ausgelassene Zeilen</translation>
    </message>
    <message>
        <source>Rows of %1 that were skipped: %2</source>
        <translation>Ausgelassene Zeilen in %1: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Kanallisten (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Port Not Opened</source>
        <translation>Port nicht geöffnet</translation>
    </message>
    <message>
        <source>Please Select Port Settings</source>
        <translation>Bitte Port-Einstellungen wählen</translation>
    </message>
    <message>
        <source>Port isn&apos;t openned</source>
        <extracomment>The answer to Open while the port is open already: nothing changed, the port keeps its name and rate. (The English spelling is the panel&apos;s own; spell the translation as usual.)</extracomment>
        <translation>Port ist schon geöffnet</translation>
    </message>
    <message>
        <source>Port is openned</source>
        <translation>Port ist geöffnet</translation>
    </message>
    <message>
        <source>Port isn&apos;t free</source>
        <translation>Port ist nicht frei</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source>Write timed out: the command may still reach the radio</source>
        <translation>Zeitüberschreitung beim Schreiben: Der Befehl könnte das Funkgerät noch erreichen</translation>
    </message>
    <message>
        <source>Write timed out: command not sent, queued commands dropped</source>
        <translation>Zeitüberschreitung beim Schreiben: Befehl nicht gesendet, wartende Befehle verworfen</translation>
    </message>
    <message>
        <source>Write timed out: command not sent</source>
        <translation>Zeitüberschreitung beim Schreiben: Befehl nicht gesendet</translation>
    </message>
    <message>
        <source>Write failed (%1): close and open the port</source>
        <translation>Schreiben fehlgeschlagen (%1): Port schließen und wieder öffnen</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number</source>
        <translation>Die Baudrate muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number above 0</source>
        <translation>Die Baudrate muss eine ganze Zahl über 0 sein</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Frequency must be a whole number</source>
        <translation>Die Frequenz muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>Frequency out of range: %1 to %2 %3</source>
        <translation>Frequenz außerhalb des Bereichs: %1 bis %2 %3</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Interner Fehler: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>%1: %2; sent: %3; not sent: %4</source>
        <translation>%1: %2; gesendet: %3; nicht gesendet: %4</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Port Not Opened: only the frequency box was set (%1)</source>
        <translation>Port nicht geöffnet: nur das Frequenzfeld wurde gesetzt (%1)</translation>
    </message>
    <message>
        <source>stopped by a newer command</source>
        <translation>durch einen neueren Befehl abgebrochen</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio</source>
        <translation>Schreiben fehlgeschlagen (%1): der Befehl kann das Funkgerät noch erreichen</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio; close and open the port</source>
        <translation>Schreiben fehlgeschlagen (%1): der Befehl kann das Funkgerät noch erreichen; Port schließen und wieder öffnen</translation>
    </message>
    <message>
        <source>Write failed (%1): command not sent</source>
        <translation>Schreiben fehlgeschlagen (%1): Befehl nicht gesendet</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>QT_QPA_PLATFORM names the platform plugin &quot;%1&quot;, which is not installed</source>
        <translation>QT_QPA_PLATFORM nennt das Plattform-Plugin „%1“, das nicht installiert ist</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM</source>
        <translation>QT_QPA_PLATFORM entfernen</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM or set it to one of: %1</source>
        <translation>QT_QPA_PLATFORM entfernen oder auf eines hiervon setzen: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland support is not installed</source>
        <translation>die Wayland-Unterstützung von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>install Qt&apos;s Wayland support (Debian: qt6-wayland)</source>
        <translation>die Wayland-Unterstützung von Qt installieren (Debian: qt6-wayland)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>das Qt-Plattform-Plugin „%1“ ist nicht installiert</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins)</source>
        <translation>die Plattform-Plugins von Qt neu installieren (Debian: qt6-qpa-plugins)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>die Wayland-Anzeige „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>start Tessaly inside the running desktop session, whose display WAYLAND_DISPLAY names</source>
        <translation>Tessaly in der laufenden Desktop-Sitzung starten, deren Anzeige WAYLAND_DISPLAY nennt</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY)</source>
        <translation>keine X-Anzeige gesetzt (DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is set but empty</source>
        <translation>DISPLAY ist gesetzt, aber leer</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>die X-Anzeige „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session, or set DISPLAY to a running X server (over ssh, connect with ssh -X)</source>
        <translation>Tessaly aus einer Desktop-Sitzung starten oder DISPLAY auf einen laufenden X-Server setzen (über ssh mit ssh -X verbinden)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded</source>
        <translation>das Qt-Plattform-Plugin „%1“ ließ sich nicht laden</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 shows why</source>
        <translation>die Plattform-Plugins von Qt neu installieren (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 zeigt, warum</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>das Fenstersystem ließ sich nicht starten</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session</source>
        <translation>Tessaly aus einer Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>; or </source>
        <extracomment>Joins two pieces of advice, each of which would help on its own.</extracomment>
        <translation>; oder </translation>
    </message>
    <message>
        <source>tessaly: cannot show the window: %1. %2.</source>
        <translation>tessaly: das Fenster kann nicht angezeigt werden: %1. %2.</translation>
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
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the panel stopped</source>
        <translation>das Bedienfeld wurde abgebrochen</translation>
    </message>
    <message>
        <source>tessaly: no display found. Tessaly is a desktop program: start it from a desktop session.</source>
        <translation>tessaly: keine Anzeige gefunden. Tessaly ist ein Desktop-Programm: aus einer Desktop-Sitzung starten.</translation>
    </message>
    <message>
        <source>could not build the window</source>
        <translation>das Fenster ließ sich nicht aufbauen</translation>
    </message>
    <message>
        <source>tessaly: cannot watch for termination signals: %1</source>
        <translation>tessaly: Beendigungssignale können nicht überwacht werden: %1</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &apos;%2&apos;</source>
        <translation>%1 erwartet on oder off, nicht „%2“</translation>
    </message>
    <message>
        <source>tessaly: %1 (see tessaly --help)</source>
        <translation>tessaly: %1 (siehe tessaly --help)</translation>
    </message>
    <message>
        <source>--language takes one of %1, not &apos;%2&apos;</source>
        <translation>--language erwartet eines von %1, nicht „%2“</translation>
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
        <translation>Aufruf: tessaly [--language CODE] [--dtr on|off] [--rts on|off]
                [--help | --version]
Bedienfeld für die Transceiver Yaesu FT-857 und FT-817: öffnet sein Fenster auf
dem Desktop, wo Sie die serielle Schnittstelle des CAT-Kabels und die Baudrate
wählen, „Öffnen“ drücken und dem Funkgerät seine Befehle senden. Andere
Argumente werden nicht beachtet.

  --language CODE  die Texte in dieser Sprache statt in der des Desktops; CODE
                   ist eines von %1
  --dtr on|off     die DTR-Leitung des Ports bei offenem Port ein- oder
                   ausschalten (aus)
  --rts on|off     dasselbe für RTS (aus)
                   Beide bleiben aus, wenn nicht anders verlangt: Interfaces,
                   die den Sender über DTR oder RTS tasten (ein Digirig, viele
                   selbstgebaute Kabel), brauchen sie aus; ältere
                   RS-232-Pegelwandler, die aus DTR oder RTS gespeist werden,
                   brauchen sie ein. Gilt auch am fernen Ende von
                   rfc2217://-Namen.
  --help           diesen Text zeigen und beenden
  --version        die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>%1 takes a file name: %2 FILE</source>
        <translation>%1 verlangt einen Dateinamen: %2 DATEI</translation>
    </message>
    <message>
        <source>  --channels FILE  open the channel list FILE at the start, as File &gt; Open
                   channels does: a CSV file exported by CHIRP, or gqrx&apos;s
                   bookmarks.csv
</source>
        <translation>  --channels FILE  die Kanalliste FILE beim Start öffnen, wie Datei &gt; Kanäle
                   öffnen: eine von CHIRP exportierte CSV-Datei oder die
                   bookmarks.csv von gqrx
</translation>
    </message>
    <message>
        <source>  --trace [FILE]   write every Open and Close, frame sent, answer and failure
                   with its time to standard error, or add it to the end of
                   FILE; send it with your question when the radio does not do
                   as asked
</source>
        <translation>  --trace [FILE]   jedes Öffnen und Schließen, jeden gesendeten Rahmen, jede
                   Antwort und jeden Fehler mit Uhrzeit auf die Standardfehlerausgabe
                   schreiben oder ans Ende von FILE anhängen; schicken Sie das mit
                   Ihrer Frage, wenn das Funkgerät nicht tut, was es soll
</translation>
    </message>
    <message>
        <source>tessaly: cannot write the trace to %1: %2</source>
        <translation>tessaly: in %1 kann keine Ablaufverfolgung geschrieben werden: %2</translation>
    </message>
</context>
</TS>
