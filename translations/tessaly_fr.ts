<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Channels</name>
    <message>
        <source>receive only</source>
        <extracomment>Beside a channel of the list that is for listening only (CHIRP&apos;s duplex &quot;off&quot;).</extracomment>
        <translation>réception seule</translation>
    </message>
    <message>
        <source>The radio cannot be set to the mode &apos;%1&apos; over CAT</source>
        <translation>La radio ne peut pas être mise dans le mode «&#xa0;%1&#xa0;» par CAT</translation>
    </message>
    <message>
        <source>%1 Hz is not one of the radio&apos;s 50 CTCSS tones</source>
        <translation>%1 Hz n&apos;est pas l&apos;un des 50 tons CTCSS de la radio</translation>
    </message>
    <message>
        <source>DCS %1 is not one of the radio&apos;s 104 DCS codes</source>
        <translation>DCS %1 n&apos;est pas l&apos;un des 104 codes DCS de la radio</translation>
    </message>
    <message>
        <source>Reversed tone or DCS polarity (%1): the radio has none</source>
        <translation>Ton inversé ou polarité DCS inversée (%1)&#xa0;: la radio n&apos;en a pas</translation>
    </message>
    <message>
        <source>Cross tone: the radio keeps one tone or code for both ways</source>
        <translation>Ton croisé&#xa0;: la radio garde un seul ton ou code pour les deux sens</translation>
    </message>
    <message>
        <source>Odd split: the radio takes only a repeater shift over CAT</source>
        <translation>Split quelconque&#xa0;: la radio n&apos;accepte par CAT qu&apos;un décalage de relais</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands (%2)</source>
        <translation>%1 MHz est hors des bandes de la radio (%2)</translation>
    </message>
    <message>
        <source>%1 MHz is in the broadcast band, where the radio takes wide FM only</source>
        <translation>%1 MHz est dans la bande de radiodiffusion, où la radio ne prend que la FM large</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s 10 Hz steps</source>
        <translation>%1 Hz n&apos;est pas dans les pas de 10 Hz de la radio</translation>
    </message>
    <message>
        <source>An offset of %1 Hz is not in 10 Hz steps below 1000 MHz</source>
        <translation>Un décalage de %1 Hz n&apos;est pas en pas de 10 Hz sous 1000 MHz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a frequency</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an offset</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un décalage</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un ton</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a DCS code</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code DCS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duplex (+, -, split, off or empty)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un duplex (+, -, split, off ou vide)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone mode (Tone, TSQL, DTCS, Cross or empty)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un mode de ton (Tone, TSQL, DTCS, Cross ou vide)</translation>
    </message>
    <message>
        <source>too few fields (%1)</source>
        <translation>trop peu de champs (%1)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>repeater shift</source>
        <translation>décalage relais</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>écart</translation>
    </message>
    <message>
        <source>tone mode</source>
        <translation>mode de ton</translation>
    </message>
    <message>
        <source>CTCSS tone</source>
        <translation>ton CTCSS</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>code DCS</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a list may be</source>
        <translation>%1 dépasse %2 Mio, la taille maximale d&apos;une liste</translation>
    </message>
    <message>
        <source>%1 line %2: not a text file</source>
        <translation>%1 ligne %2&#xa0;: pas un fichier texte</translation>
    </message>
    <message>
        <source>%1 line %2: neither a CHIRP CSV header nor a gqrx bookmarks file</source>
        <translation>%1 ligne %2&#xa0;: ni un en-tête CSV de CHIRP ni un fichier de signets de gqrx</translation>
    </message>
    <message>
        <source>%1 line %2: CHIRP&apos;s header has no Frequency column</source>
        <translation>%1 ligne %2&#xa0;: l&apos;en-tête CHIRP n&apos;a pas de colonne Frequency</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>channels read: %1</source>
        <translation>canaux lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>rows skipped: %1</source>
        <translation>lignes ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <source>only the first %1 rows were read</source>
        <translation>seules les %1 premières lignes ont été lues</translation>
    </message>
</context>
<context>
    <name>FrequencyTuner</name>
    <message>
        <source>Tune: Up/Down step the digit left of the cursor, the mouse wheel the digit under the pointer, Page Up/Page Down 1 MHz. With the port open each step is sent as Set sends it.</source>
        <translation>Réglage de la fréquence&#xa0;: Haut/Bas changent le chiffre à gauche du curseur, la molette le chiffre sous le pointeur, Page préc./Page suiv. de 1 MHz. Port ouvert, chaque pas est envoyé comme par Régler.</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>the server is not flrig</source>
        <translation>le serveur n&apos;est pas flrig</translation>
    </message>
    <message>
        <source>the server is not flrig (it said &quot;%1&quot;)</source>
        <translation>le serveur n&apos;est pas flrig (il a répondu «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>flrig has no radio connected</source>
        <translation>aucun poste n&apos;est connecté à flrig</translation>
    </message>
    <message>
        <source>port is already open</source>
        <translation>le port est déjà ouvert</translation>
    </message>
    <message>
        <source>give flrig as %1://HOST[:PORT]</source>
        <translation>indiquez flrig sous la forme %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>port is not open</source>
        <translation>le port n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>flrig did not answer within %1 ms</source>
        <translation>flrig n&apos;a pas répondu en %1 ms</translation>
    </message>
    <message>
        <source>flrig refused the frame (%1)</source>
        <translation>flrig a refusé la commande (%1)</translation>
    </message>
    <message>
        <source>flrig answered the frame with something else</source>
        <translation>flrig a répondu autre chose à la commande</translation>
    </message>
    <message>
        <source>the server refused %1 baud</source>
        <translation>le serveur a refusé %1 bauds</translation>
    </message>
    <message>
        <source>the server refused 8 data bits</source>
        <translation>le serveur a refusé 8 bits de données</translation>
    </message>
    <message>
        <source>the server refused no parity</source>
        <translation>le serveur a refusé «&#xa0;sans parité&#xa0;»</translation>
    </message>
    <message>
        <source>the server refused 2 stop bits</source>
        <translation>le serveur a refusé 2 bits de stop</translation>
    </message>
    <message>
        <source>the server refused to switch flow control off</source>
        <translation>le serveur a refusé de désactiver le contrôle de flux</translation>
    </message>
    <message>
        <source>the server does not offer port control (RFC 2217)</source>
        <translation>le serveur n&apos;offre pas le contrôle du port (RFC 2217)</translation>
    </message>
    <message>
        <source>give the server as %1://HOST:PORT</source>
        <translation>indiquez le serveur sous la forme %1://HOST:PORT</translation>
    </message>
    <message>
        <source>the baud rate is not valid</source>
        <translation>la vitesse n&apos;est pas valide</translation>
    </message>
    <message>
        <source>write timed out</source>
        <translation>délai d&apos;écriture dépassé</translation>
    </message>
    <message>
        <source>the connection was dropped after a write timed out</source>
        <translation>connexion coupée après un délai d&apos;écriture dépassé</translation>
    </message>
    <message>
        <source>rigctld answered RPRT %1 (%2)</source>
        <translation>rigctld a répondu RPRT %1 (%2)</translation>
    </message>
    <message>
        <source>the server is not rigctld</source>
        <translation>le serveur n&apos;est pas rigctld</translation>
    </message>
    <message>
        <source>the server is not rigctld (it said &quot;%1&quot;)</source>
        <translation>le serveur n&apos;est pas rigctld (il a répondu «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>give rigctld as %1://HOST[:PORT]</source>
        <translation>indiquez rigctld sous la forme %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>rigctld has the radio switched off</source>
        <translation>selon rigctld, le poste est éteint</translation>
    </message>
    <message>
        <source>rigctld did not answer within %1 ms</source>
        <translation>rigctld n&apos;a pas répondu en %1 ms</translation>
    </message>
    <message>
        <source>port is busy or access is denied</source>
        <translation>le port est occupé ou l&apos;accès est refusé</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>ce port n&apos;existe pas</translation>
    </message>
    <message>
        <source>the device refuses these settings</source>
        <translation>le périphérique refuse ces réglages</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>%1 (process %2) has the port open</source>
        <translation>%1 (processus %2) tient le port ouvert</translation>
    </message>
    <message>
        <source>the line is gone</source>
        <translation>la liaison avec le périphérique est perdue</translation>
    </message>
    <message>
        <source>no such host (the name server did not answer)</source>
        <translation>hôte inconnu (le serveur de noms n&apos;a pas répondu)</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>hôte inconnu</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>pas de réponse en %1 s</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>le serveur ne répond plus</translation>
    </message>
    <message>
        <source>flrig has no transceiver configured</source>
        <translation>aucun transceiver n&apos;est configuré dans flrig</translation>
    </message>
    <message>
        <source>; to share the radio with it, choose %1 as the port</source>
        <translation>&#xa0;; pour partager le poste avec lui, choisissez %1 comme port</translation>
    </message>
    <message>
        <source>; %1 (process %2) runs as another user: share the radio with it as %1://127.0.0.1</source>
        <translation>&#xa0;; %1 (processus %2) tourne sous un autre utilisateur&#xa0;: partagez le poste avec lui par %1://127.0.0.1</translation>
    </message>
    <message>
        <source>; a rigctld run as a system service is best reached as rigctld://127.0.0.1</source>
        <translation>&#xa0;; pour un rigctld lancé comme service système, mieux vaut passer par rigctld://127.0.0.1</translation>
    </message>
    <message>
        <source>the port name is too long</source>
        <translation>le nom du port est trop long</translation>
    </message>
    <message>
        <source>not a serial port but a file</source>
        <translation>ce n&apos;est pas un port série mais un fichier</translation>
    </message>
    <message>
        <source>not a serial port but a folder</source>
        <translation>ce n&apos;est pas un port série mais un dossier</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>ce n&apos;est pas un port série</translation>
    </message>
    <message numerus="yes">
        <source>%n processes of other users could not be checked: one of them may have the port open too</source>
        <extracomment>%n processes could not be looked into. In English one is &quot;1 process of another user could not be checked: it may have the port open too&quot;.</extracomment>
        <translation>
            <numerusform>%n processus d&apos;un autre utilisateur n&apos;a pas pu être vérifié&#xa0;: il pourrait lui aussi tenir le port ouvert</numerusform>
            <numerusform>%n processus d&apos;autres utilisateurs n&apos;ont pas pu être vérifiés&#xa0;: l&apos;un d&apos;eux pourrait lui aussi tenir le port ouvert</numerusform>
        </translation>
    </message>
    <message>
        <source>flrig passes each command on to the radio, but cannot tell whether the radio took it: with the radio gone (switched off, its cable out) presses still count as sent</source>
        <translation>flrig transmet chaque commande au poste, mais ne peut pas dire si le poste l&apos;a prise&#xa0;: sans le poste (éteint, câble débranché), les appuis comptent quand même comme envoyés</translation>
    </message>
    <message>
        <source>given up after an earlier write: %1</source>
        <translation>abandonnée après une écriture précédente&#xa0;: %1</translation>
    </message>
    <message>
        <source>the radio behind flrig does not answer</source>
        <translation>le poste derrière flrig ne répond pas</translation>
    </message>
</context>
<context>
    <name>LocalServers</name>
    <message>
        <source>%1 on this machine, port %2</source>
        <translation>%1 sur cette machine, port %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>%1 on this machine, port %2, the usual port of %3</source>
        <extracomment>%1, a program that is not %3, listens on port %2, the port %3 listens on by default.</extracomment>
        <translation>%1 sur cette machine, port %2, le port habituel de %3</translation>
    </message>
</context>
<context>
    <name>MyForm1</name>
    <message>
        <source>Program for controlling FT857 and FT817 via CAT interface</source>
        <translation>Programme de commande des FT857 et FT817 par l&apos;interface CAT</translation>
    </message>
    <message>
        <source>version 1.3 beta</source>
        <translation>version 1.3 bêta</translation>
    </message>
    <message>
        <source>by %1, %2</source>
        <translation>par %1, %2</translation>
    </message>
    <message>
        <source>Comments on:</source>
        <translation>Commentaires à&#xa0;:</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the radio the frequency typed beside it. Each button&apos;s text must fit its design size at 8.25 points: 72 pixels here, 42 for Lock and Unlock, 62 for Open.</extracomment>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Locks the radio&apos;s dial and keys, as its LOCK key does.</extracomment>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverr.</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>COM status:</source>
        <translation>État COM&#xa0;:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence&#xa0;:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>CAT settings:</source>
        <translation>Réglages CAT&#xa0;:</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Vitesse en bauds</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>COM status</source>
        <translation>État COM</translation>
    </message>
    <message>
        <source>Frequency in kilohertz</source>
        <translation>Fréquence en kilohertz</translation>
    </message>
    <message>
        <source>Frequency in hertz</source>
        <translation>Fréquence en hertz</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port ouvert</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>How a screen reader describes the port indicator (&quot;Port open&quot;): the port is open.</extracomment>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermé</translation>
    </message>
    <message>
        <source>Open channels…</source>
        <translation>Ouvrir des canaux…</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal&#xa0;:</translation>
    </message>
    <message>
        <source>File &gt; Open channels… lists them here</source>
        <translation>Fichier &gt; Ouvrir des canaux… les affiche ici</translation>
    </message>
    <message>
        <source>Channels from a CHIRP CSV file or gqrx bookmarks: File &gt; Open channels…</source>
        <translation>Canaux d&apos;un fichier CSV de CHIRP ou de signets de gqrx&#xa0;: Fichier &gt; Ouvrir des canaux…</translation>
    </message>
    <message>
        <source>Picking a channel sends its mode, frequency, repeater shift and tone</source>
        <translation>Choisir un canal envoie son mode, sa fréquence, son décalage relais et son ton</translation>
    </message>
    <message>
        <source>Skipped…</source>
        <extracomment>Lists the rows of the channel file that could not be read. Must fit 72 pixels at 8.25 points, as Set does.</extracomment>
        <translation>Ignorées…</translation>
    </message>
    <message>
        <source>The rows of the channel file that were skipped</source>
        <translation>Les lignes du fichier de canaux qui ont été ignorées</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Open channels</source>
        <translation>Ouvrir des canaux</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <source>Rows of %1 that were skipped: %2</source>
        <translation>Lignes de %1 ignorées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Listes de canaux (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Port Not Opened</source>
        <translation>Port non ouvert</translation>
    </message>
    <message>
        <source>Please Select Port Settings</source>
        <translation>Choisissez les réglages du port</translation>
    </message>
    <message>
        <source>Port isn&apos;t openned</source>
        <extracomment>The answer to Open while the port is open already: nothing changed, the port keeps its name and rate. (The English spelling is the panel&apos;s own; spell the translation as usual.)</extracomment>
        <translation>Port déjà ouvert</translation>
    </message>
    <message>
        <source>Port is openned</source>
        <translation>Port ouvert</translation>
    </message>
    <message>
        <source>Port isn&apos;t free</source>
        <translation>Port occupé</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port fermé</translation>
    </message>
    <message>
        <source>Write timed out: the command may still reach the radio</source>
        <translation>Délai d&apos;écriture dépassé&#xa0;: la commande pourrait encore atteindre le poste</translation>
    </message>
    <message>
        <source>Write timed out: command not sent, queued commands dropped</source>
        <translation>Délai d&apos;écriture dépassé&#xa0;: commande non envoyée, commandes en attente abandonnées</translation>
    </message>
    <message>
        <source>Write timed out: command not sent</source>
        <translation>Délai d&apos;écriture dépassé&#xa0;: commande non envoyée</translation>
    </message>
    <message>
        <source>Write failed (%1): close and open the port</source>
        <translation>Échec d&apos;écriture (%1)&#xa0;: fermez puis rouvrez le port</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number</source>
        <translation>La vitesse doit être un nombre entier</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number above 0</source>
        <translation>La vitesse doit être un nombre entier supérieur à 0</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Frequency must be a whole number</source>
        <translation>La fréquence doit être un nombre entier</translation>
    </message>
    <message>
        <source>Frequency out of range: %1 to %2 %3</source>
        <translation>Fréquence hors plage&#xa0;: de %1 à %2 %3</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Erreur interne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>%1: %2; sent: %3; not sent: %4</source>
        <translation>%1&#xa0;: %2&#xa0;; envoyé&#xa0;: %3&#xa0;; non envoyé&#xa0;: %4</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Port Not Opened: only the frequency box was set (%1)</source>
        <translation>Port non ouvert&#xa0;: seul le champ de fréquence a été rempli (%1)</translation>
    </message>
    <message>
        <source>stopped by a newer command</source>
        <translation>arrêté par une commande plus récente</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio</source>
        <translation>Échec d&apos;écriture (%1)&#xa0;: la commande peut encore atteindre le poste</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio; close and open the port</source>
        <translation>Échec d&apos;écriture (%1)&#xa0;: la commande peut encore atteindre le poste&#xa0;; fermez puis rouvrez le port</translation>
    </message>
    <message>
        <source>Write failed (%1): command not sent</source>
        <translation>Échec d&apos;écriture (%1)&#xa0;: commande non envoyée</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>QT_QPA_PLATFORM names the platform plugin &quot;%1&quot;, which is not installed</source>
        <translation>QT_QPA_PLATFORM désigne le greffon de plateforme «&#xa0;%1&#xa0;», qui n&apos;est pas installé</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM</source>
        <translation>supprimez QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM or set it to one of: %1</source>
        <translation>supprimez QT_QPA_PLATFORM ou donnez-lui l&apos;une de ces valeurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland support is not installed</source>
        <translation>la prise en charge de Wayland par Qt n&apos;est pas installée</translation>
    </message>
    <message>
        <source>install Qt&apos;s Wayland support (Debian: qt6-wayland)</source>
        <translation>installez la prise en charge de Wayland par Qt (Debian&#xa0;: qt6-wayland)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>le greffon de plateforme Qt «&#xa0;%1&#xa0;» n&apos;est pas installé</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins)</source>
        <translation>réinstallez les greffons de plateforme de Qt (Debian&#xa0;: qt6-qpa-plugins)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>l&apos;affichage Wayland «&#xa0;%1&#xa0;» ne répond pas</translation>
    </message>
    <message>
        <source>start Tessaly inside the running desktop session, whose display WAYLAND_DISPLAY names</source>
        <translation>lancez Tessaly dans la session de bureau en cours, dont WAYLAND_DISPLAY désigne l&apos;affichage</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY)</source>
        <translation>aucun affichage X n&apos;est défini (DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is set but empty</source>
        <translation>DISPLAY est défini mais vide</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>l&apos;affichage X «&#xa0;%1&#xa0;» ne répond pas</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session, or set DISPLAY to a running X server (over ssh, connect with ssh -X)</source>
        <translation>lancez Tessaly depuis une session de bureau, ou faites pointer DISPLAY vers un serveur X en marche (par ssh, connectez-vous avec ssh -X)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded</source>
        <translation>le greffon de plateforme Qt «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 shows why</source>
        <translation>réinstallez les greffons de plateforme de Qt (Debian&#xa0;: qt6-qpa-plugins)&#xa0;; QT_DEBUG_PLUGINS=1 montre pourquoi</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>le système de fenêtres n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session</source>
        <translation>lancez Tessaly depuis une session de bureau</translation>
    </message>
    <message>
        <source>; or </source>
        <extracomment>Joins two pieces of advice, each of which would help on its own.</extracomment>
        <translation>&#xa0;; ou </translation>
    </message>
    <message>
        <source>tessaly: cannot show the window: %1. %2.</source>
        <translation>tessaly&#xa0;: impossible d&apos;afficher la fenêtre&#xa0;: %1. %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tessaly: %1: %2</source>
        <translation>tessaly&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the panel stopped</source>
        <translation>le panneau s&apos;est arrêté</translation>
    </message>
    <message>
        <source>tessaly: no display found. Tessaly is a desktop program: start it from a desktop session.</source>
        <translation>tessaly&#xa0;: aucun affichage trouvé. Tessaly est un programme de bureau&#xa0;: lancez-le depuis une session de bureau.</translation>
    </message>
    <message>
        <source>could not build the window</source>
        <translation>impossible de construire la fenêtre</translation>
    </message>
    <message>
        <source>tessaly: cannot watch for termination signals: %1</source>
        <translation>tessaly&#xa0;: impossible de surveiller les signaux de fin&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &apos;%2&apos;</source>
        <translation>%1 attend on ou off, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>tessaly: %1 (see tessaly --help)</source>
        <translation>tessaly&#xa0;: %1 (voir tessaly --help)</translation>
    </message>
    <message>
        <source>--language takes one of %1, not &apos;%2&apos;</source>
        <translation>--language attend l&apos;un de %1, pas «&#xa0;%2&#xa0;»</translation>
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
        <translation>Usage&#xa0;: tessaly [--language CODE] [--dtr on|off] [--rts on|off]
                [--help | --version]
Panneau de commande des transceivers Yaesu FT-857 et FT-817&#xa0;: ouvre sa fenêtre
sur le bureau, où vous choisissez le port série du câble CAT et la vitesse,
appuyez sur Ouvrir et envoyez ses commandes au poste. Les autres arguments
sont ignorés.

  --language CODE  parle cette langue plutôt que celle du bureau&#xa0;; CODE est
                   l&apos;un de %1
  --dtr on|off     tient la ligne DTR du port active ou non tant qu&apos;il est
                   ouvert (off)
  --rts on|off     de même pour RTS (off)
                   Les deux restent inactives sauf demande&#xa0;: les interfaces
                   qui passent l&apos;émetteur en émission par DTR ou RTS (un
                   Digirig, bien des câbles faits maison) les veulent
                   inactives&#xa0;; les anciens convertisseurs de niveau RS-232
                   alimentés par DTR ou RTS les veulent actives. Vaut aussi à
                   l&apos;autre bout des noms rfc2217://.
  --help           affiche ce texte et quitte
  --version        affiche la version et quitte
</translation>
    </message>
    <message>
        <source>%1 takes a file name: %2 FILE</source>
        <translation>%1 attend un nom de fichier&#xa0;: %2 FICHIER</translation>
    </message>
    <message>
        <source>  --channels FILE  open the channel list FILE at the start, as File &gt; Open
                   channels does: a CSV file exported by CHIRP, or gqrx&apos;s
                   bookmarks.csv
</source>
        <translation>  --channels FILE  ouvre au démarrage la liste de canaux FILE, comme Fichier &gt;
                   Ouvrir des canaux&#xa0;: un CSV exporté par CHIRP ou le
                   bookmarks.csv de gqrx
</translation>
    </message>
    <message>
        <source>  --trace [FILE]   write every Open and Close, frame sent, answer and failure
                   with its time to standard error, or add it to the end of
                   FILE; send it with your question when the radio does not do
                   as asked
</source>
        <translation>  --trace [FILE]   écrit chaque ouverture et fermeture, chaque trame envoyée,
                   chaque réponse et chaque échec avec son heure sur la sortie
                   d&apos;erreur, ou l&apos;ajoute à la fin de FILE&#xa0;; envoyez-le avec
                   votre question quand la radio ne fait pas ce qui est demandé
</translation>
    </message>
    <message>
        <source>tessaly: cannot write the trace to %1: %2</source>
        <translation>tessaly&#xa0;: impossible d&apos;écrire la trace dans %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
