<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Channels</name>
    <message>
        <source>receive only</source>
        <extracomment>Beside a channel of the list that is for listening only (CHIRP&apos;s duplex &quot;off&quot;).</extracomment>
        <translation>solo recepción</translation>
    </message>
    <message>
        <source>The radio cannot be set to the mode &apos;%1&apos; over CAT</source>
        <translation>La radio no puede ponerse en el modo «%1» por CAT</translation>
    </message>
    <message>
        <source>%1 Hz is not one of the radio&apos;s 50 CTCSS tones</source>
        <translation>%1 Hz no es uno de los 50 tonos CTCSS de la radio</translation>
    </message>
    <message>
        <source>DCS %1 is not one of the radio&apos;s 104 DCS codes</source>
        <translation>DCS %1 no es uno de los 104 códigos DCS de la radio</translation>
    </message>
    <message>
        <source>Reversed tone or DCS polarity (%1): the radio has none</source>
        <translation>Tono invertido o polaridad DCS invertida (%1): la radio no la tiene</translation>
    </message>
    <message>
        <source>Cross tone: the radio keeps one tone or code for both ways</source>
        <translation>Tono cruzado: la radio guarda un solo tono o código para ambos sentidos</translation>
    </message>
    <message>
        <source>Odd split: the radio takes only a repeater shift over CAT</source>
        <translation>Split libre: la radio solo acepta un desplazamiento de repetidor por CAT</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands (%2)</source>
        <translation>%1 MHz está fuera de las bandas de la radio (%2)</translation>
    </message>
    <message>
        <source>%1 MHz is in the broadcast band, where the radio takes wide FM only</source>
        <translation>%1 MHz está en la banda de radiodifusión, donde la radio solo admite FM ancha</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s 10 Hz steps</source>
        <translation>%1 Hz no está en los pasos de 10 Hz de la radio</translation>
    </message>
    <message>
        <source>An offset of %1 Hz is not in 10 Hz steps below 1000 MHz</source>
        <translation>Un desplazamiento de %1 Hz no está en pasos de 10 Hz por debajo de 1000 MHz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a frequency</source>
        <translation>«%1» no es una frecuencia</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an offset</source>
        <translation>«%1» no es un desplazamiento</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone</source>
        <translation>«%1» no es un tono</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a DCS code</source>
        <translation>«%1» no es un código DCS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duplex (+, -, split, off or empty)</source>
        <translation>«%1» no es un dúplex (+, -, split, off o vacío)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone mode (Tone, TSQL, DTCS, Cross or empty)</source>
        <translation>«%1» no es un modo de tono (Tone, TSQL, DTCS, Cross o vacío)</translation>
    </message>
    <message>
        <source>too few fields (%1)</source>
        <translation>muy pocos campos (%1)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>repeater shift</source>
        <translation>desplazamiento del repetidor</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>desplazamiento</translation>
    </message>
    <message>
        <source>tone mode</source>
        <translation>modo de tono</translation>
    </message>
    <message>
        <source>CTCSS tone</source>
        <translation>tono CTCSS</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>código DCS</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a list may be</source>
        <translation>%1 ocupa más de %2 MiB, el máximo de una lista</translation>
    </message>
    <message>
        <source>%1 line %2: not a text file</source>
        <translation>%1 línea %2: no es un archivo de texto</translation>
    </message>
    <message>
        <source>%1 line %2: neither a CHIRP CSV header nor a gqrx bookmarks file</source>
        <translation>%1 línea %2: ni una cabecera CSV de CHIRP ni un archivo de marcadores de gqrx</translation>
    </message>
    <message>
        <source>%1 line %2: CHIRP&apos;s header has no Frequency column</source>
        <translation>%1 línea %2: la cabecera de CHIRP no tiene la columna Frequency</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 línea %2: %3</translation>
    </message>
    <message>
        <source>channels read: %1</source>
        <translation>canales leídos: %1</translation>
    </message>
    <message>
        <source>rows skipped: %1</source>
        <translation>filas omitidas: %1</translation>
    </message>
    <message>
        <source>only the first %1 rows were read</source>
        <translation>solo se leyeron las primeras %1 filas</translation>
    </message>
</context>
<context>
    <name>FrequencyTuner</name>
    <message>
        <source>Tune: Up/Down step the digit left of the cursor, the mouse wheel the digit under the pointer, Page Up/Page Down 1 MHz. With the port open each step is sent as Set sends it.</source>
        <translation>Sintonía: Arriba/Abajo cambian la cifra a la izquierda del cursor, la rueda del ratón la cifra bajo el puntero, Re Pág/Av Pág saltan 1 MHz. Con el puerto abierto cada paso se envía como lo envía Fijar.</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>the server is not flrig</source>
        <translation>el servidor no es flrig</translation>
    </message>
    <message>
        <source>the server is not flrig (it said &quot;%1&quot;)</source>
        <translation>el servidor no es flrig (respondió «%1»)</translation>
    </message>
    <message>
        <source>flrig has no radio connected</source>
        <translation>flrig no tiene ningún equipo conectado</translation>
    </message>
    <message>
        <source>port is already open</source>
        <translation>el puerto ya está abierto</translation>
    </message>
    <message>
        <source>give flrig as %1://HOST[:PORT]</source>
        <translation>indique flrig como %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>port is not open</source>
        <translation>el puerto no está abierto</translation>
    </message>
    <message>
        <source>flrig did not answer within %1 ms</source>
        <translation>flrig no respondió en %1 ms</translation>
    </message>
    <message>
        <source>flrig refused the frame (%1)</source>
        <translation>flrig rechazó la orden (%1)</translation>
    </message>
    <message>
        <source>flrig answered the frame with something else</source>
        <translation>flrig respondió a la orden con otra cosa</translation>
    </message>
    <message>
        <source>the server refused %1 baud</source>
        <translation>el servidor rechazó %1 baudios</translation>
    </message>
    <message>
        <source>the server refused 8 data bits</source>
        <translation>el servidor rechazó 8 bits de datos</translation>
    </message>
    <message>
        <source>the server refused no parity</source>
        <translation>el servidor rechazó «sin paridad»</translation>
    </message>
    <message>
        <source>the server refused 2 stop bits</source>
        <translation>el servidor rechazó 2 bits de parada</translation>
    </message>
    <message>
        <source>the server refused to switch flow control off</source>
        <translation>el servidor se negó a desactivar el control de flujo</translation>
    </message>
    <message>
        <source>the server does not offer port control (RFC 2217)</source>
        <translation>el servidor no ofrece control del puerto (RFC 2217)</translation>
    </message>
    <message>
        <source>give the server as %1://HOST:PORT</source>
        <translation>indique el servidor como %1://HOST:PORT</translation>
    </message>
    <message>
        <source>the baud rate is not valid</source>
        <translation>la velocidad no es válida</translation>
    </message>
    <message>
        <source>write timed out</source>
        <translation>tiempo de escritura agotado</translation>
    </message>
    <message>
        <source>the connection was dropped after a write timed out</source>
        <translation>se cortó la conexión al agotarse el tiempo de escritura</translation>
    </message>
    <message>
        <source>rigctld answered RPRT %1 (%2)</source>
        <translation>rigctld respondió RPRT %1 (%2)</translation>
    </message>
    <message>
        <source>the server is not rigctld</source>
        <translation>el servidor no es rigctld</translation>
    </message>
    <message>
        <source>the server is not rigctld (it said &quot;%1&quot;)</source>
        <translation>el servidor no es rigctld (respondió «%1»)</translation>
    </message>
    <message>
        <source>give rigctld as %1://HOST[:PORT]</source>
        <translation>indique rigctld como %1://HOST[:PORT]</translation>
    </message>
    <message>
        <source>rigctld has the radio switched off</source>
        <translation>según rigctld, el equipo está apagado</translation>
    </message>
    <message>
        <source>rigctld did not answer within %1 ms</source>
        <translation>rigctld no respondió en %1 ms</translation>
    </message>
    <message>
        <source>port is busy or access is denied</source>
        <translation>el puerto está ocupado o se denegó el acceso</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>no existe ese puerto</translation>
    </message>
    <message>
        <source>the device refuses these settings</source>
        <translation>el dispositivo rechaza estos ajustes</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>%1 (process %2) has the port open</source>
        <translation>%1 (proceso %2) tiene el puerto abierto</translation>
    </message>
    <message>
        <source>the line is gone</source>
        <translation>se ha perdido la conexión con el dispositivo</translation>
    </message>
    <message>
        <source>no such host (the name server did not answer)</source>
        <translation>host desconocido (el servidor de nombres no respondió)</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>host desconocido</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>el servidor dejó de responder</translation>
    </message>
    <message>
        <source>flrig has no transceiver configured</source>
        <translation>flrig no tiene ningún transceptor configurado</translation>
    </message>
    <message>
        <source>; to share the radio with it, choose %1 as the port</source>
        <translation>; para compartir el equipo con él, elija %1 como puerto</translation>
    </message>
    <message>
        <source>; %1 (process %2) runs as another user: share the radio with it as %1://127.0.0.1</source>
        <translation>; %1 (proceso %2) se ejecuta como otro usuario: comparta el equipo con él mediante %1://127.0.0.1</translation>
    </message>
    <message>
        <source>; a rigctld run as a system service is best reached as rigctld://127.0.0.1</source>
        <translation>; con un rigctld que funciona como servicio del sistema, lo mejor es conectarse mediante rigctld://127.0.0.1</translation>
    </message>
    <message>
        <source>the port name is too long</source>
        <translation>el nombre del puerto es demasiado largo</translation>
    </message>
    <message>
        <source>not a serial port but a file</source>
        <translation>no es un puerto serie, sino un archivo</translation>
    </message>
    <message>
        <source>not a serial port but a folder</source>
        <translation>no es un puerto serie, sino una carpeta</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>no es un puerto serie</translation>
    </message>
    <message numerus="yes">
        <source>%n processes of other users could not be checked: one of them may have the port open too</source>
        <extracomment>%n processes could not be looked into. In English one is &quot;1 process of another user could not be checked: it may have the port open too&quot;.</extracomment>
        <translation>
            <numerusform>no se pudo comprobar %n proceso de otro usuario: también podría tener el puerto abierto</numerusform>
            <numerusform>no se pudieron comprobar %n procesos de otros usuarios: uno de ellos también podría tener el puerto abierto</numerusform>
        </translation>
    </message>
    <message>
        <source>flrig passes each command on to the radio, but cannot tell whether the radio took it: with the radio gone (switched off, its cable out) presses still count as sent</source>
        <translation>flrig pasa cada orden al equipo, pero no puede saber si el equipo la tomó: sin el equipo (apagado, cable desconectado) las pulsaciones siguen contando como enviadas</translation>
    </message>
    <message>
        <source>given up after an earlier write: %1</source>
        <translation>abandonada tras una escritura anterior: %1</translation>
    </message>
    <message>
        <source>the radio behind flrig does not answer</source>
        <translation>el equipo detrás de flrig no responde</translation>
    </message>
</context>
<context>
    <name>LocalServers</name>
    <message>
        <source>%1 on this machine, port %2</source>
        <translation>%1 en este ordenador, puerto %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>%1 on this machine, port %2, the usual port of %3</source>
        <extracomment>%1, a program that is not %3, listens on port %2, the port %3 listens on by default.</extracomment>
        <translation>%1 en este ordenador, puerto %2, el puerto habitual de %3</translation>
    </message>
</context>
<context>
    <name>MyForm1</name>
    <message>
        <source>Program for controlling FT857 and FT817 via CAT interface</source>
        <translation>Programa para controlar FT857 y FT817 mediante la interfaz CAT</translation>
    </message>
    <message>
        <source>version 1.3 beta</source>
        <translation>versión 1.3 beta</translation>
    </message>
    <message>
        <source>by %1, %2</source>
        <translation>por %1, %2</translation>
    </message>
    <message>
        <source>Comments on:</source>
        <translation>Comentarios a:</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the radio the frequency typed beside it. Each button&apos;s text must fit its design size at 8.25 points: 72 pixels here, 42 for Lock and Unlock, 62 for Open.</extracomment>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Locks the radio&apos;s dial and keys, as its LOCK key does.</extracomment>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Liberar</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>COM status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>CAT settings:</source>
        <translation>Ajustes CAT:</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>COM status</source>
        <translation>Estado COM</translation>
    </message>
    <message>
        <source>Frequency in kilohertz</source>
        <translation>Frecuencia en kilohercios</translation>
    </message>
    <message>
        <source>Frequency in hertz</source>
        <translation>Frecuencia en hercios</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Puerto abierto</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>How a screen reader describes the port indicator (&quot;Port open&quot;): the port is open.</extracomment>
        <translation>abierto</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>Open channels…</source>
        <translation>Abrir canales…</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>File &gt; Open channels… lists them here</source>
        <translation>Archivo &gt; Abrir canales… los muestra aquí</translation>
    </message>
    <message>
        <source>Channels from a CHIRP CSV file or gqrx bookmarks: File &gt; Open channels…</source>
        <translation>Canales de un archivo CSV de CHIRP o de marcadores de gqrx: Archivo &gt; Abrir canales…</translation>
    </message>
    <message>
        <source>Picking a channel sends its mode, frequency, repeater shift and tone</source>
        <translation>Elegir un canal envía su modo, frecuencia, desplazamiento de repetidor y tono</translation>
    </message>
    <message>
        <source>Skipped…</source>
        <extracomment>Lists the rows of the channel file that could not be read. Must fit 72 pixels at 8.25 points, as Set does.</extracomment>
        <translation>Omitidas…</translation>
    </message>
    <message>
        <source>The rows of the channel file that were skipped</source>
        <translation>Las filas del archivo de canales que se omitieron</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Open channels</source>
        <translation>Abrir canales</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Filas omitidas</translation>
    </message>
    <message>
        <source>Rows of %1 that were skipped: %2</source>
        <translation>Filas de %1 que se omitieron: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>Listas de canales (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Port Not Opened</source>
        <translation>Puerto no abierto</translation>
    </message>
    <message>
        <source>Please Select Port Settings</source>
        <translation>Elija los ajustes del puerto</translation>
    </message>
    <message>
        <source>Port isn&apos;t openned</source>
        <extracomment>The answer to Open while the port is open already: nothing changed, the port keeps its name and rate. (The English spelling is the panel&apos;s own; spell the translation as usual.)</extracomment>
        <translation>El puerto ya está abierto</translation>
    </message>
    <message>
        <source>Port is openned</source>
        <translation>Puerto abierto</translation>
    </message>
    <message>
        <source>Port isn&apos;t free</source>
        <translation>Puerto ocupado</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Puerto cerrado</translation>
    </message>
    <message>
        <source>Write timed out: the command may still reach the radio</source>
        <translation>Tiempo de escritura agotado: la orden aún podría llegar al equipo</translation>
    </message>
    <message>
        <source>Write timed out: command not sent, queued commands dropped</source>
        <translation>Tiempo de escritura agotado: orden no enviada, órdenes en espera descartadas</translation>
    </message>
    <message>
        <source>Write timed out: command not sent</source>
        <translation>Tiempo de escritura agotado: orden no enviada</translation>
    </message>
    <message>
        <source>Write failed (%1): close and open the port</source>
        <translation>Fallo de escritura (%1): cierre el puerto y vuelva a abrirlo</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number</source>
        <translation>La velocidad debe ser un número entero</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number above 0</source>
        <translation>La velocidad debe ser un número entero mayor que 0</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Frequency must be a whole number</source>
        <translation>La frecuencia debe ser un número entero</translation>
    </message>
    <message>
        <source>Frequency out of range: %1 to %2 %3</source>
        <translation>Frecuencia fuera de rango: de %1 a %2 %3</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Error interno: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>%1: %2; sent: %3; not sent: %4</source>
        <translation>%1: %2; enviado: %3; no enviado: %4</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Port Not Opened: only the frequency box was set (%1)</source>
        <translation>Puerto no abierto: solo se rellenó la casilla de frecuencia (%1)</translation>
    </message>
    <message>
        <source>stopped by a newer command</source>
        <translation>detenido por una orden más reciente</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio</source>
        <translation>Fallo de escritura (%1): la orden aún puede llegar al equipo</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio; close and open the port</source>
        <translation>Fallo de escritura (%1): la orden aún puede llegar al equipo; cierre y abra el puerto</translation>
    </message>
    <message>
        <source>Write failed (%1): command not sent</source>
        <translation>Fallo de escritura (%1): orden no enviada</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>QT_QPA_PLATFORM names the platform plugin &quot;%1&quot;, which is not installed</source>
        <translation>QT_QPA_PLATFORM indica el complemento de plataforma «%1», que no está instalado</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM</source>
        <translation>quite QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM or set it to one of: %1</source>
        <translation>quite QT_QPA_PLATFORM o póngale uno de estos valores: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland support is not installed</source>
        <translation>la compatibilidad de Qt con Wayland no está instalada</translation>
    </message>
    <message>
        <source>install Qt&apos;s Wayland support (Debian: qt6-wayland)</source>
        <translation>instale la compatibilidad de Qt con Wayland (Debian: qt6-wayland)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>el complemento de plataforma de Qt «%1» no está instalado</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins)</source>
        <translation>reinstale los complementos de plataforma de Qt (Debian: qt6-qpa-plugins)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>la pantalla Wayland «%1» no responde</translation>
    </message>
    <message>
        <source>start Tessaly inside the running desktop session, whose display WAYLAND_DISPLAY names</source>
        <translation>inicie Tessaly dentro de la sesión de escritorio en marcha, cuya pantalla indica WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY)</source>
        <translation>no hay ninguna pantalla X definida (DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is set but empty</source>
        <translation>DISPLAY está definida pero vacía</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>la pantalla X «%1» no responde</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session, or set DISPLAY to a running X server (over ssh, connect with ssh -X)</source>
        <translation>inicie Tessaly desde una sesión de escritorio o ponga en DISPLAY un servidor X en marcha (por ssh, conecte con ssh -X)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded</source>
        <translation>no se pudo cargar el complemento de plataforma de Qt «%1»</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 shows why</source>
        <translation>reinstale los complementos de plataforma de Qt (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 muestra por qué</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>no se pudo iniciar el sistema de ventanas</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session</source>
        <translation>inicie Tessaly desde una sesión de escritorio</translation>
    </message>
    <message>
        <source>; or </source>
        <extracomment>Joins two pieces of advice, each of which would help on its own.</extracomment>
        <translation>; o </translation>
    </message>
    <message>
        <source>tessaly: cannot show the window: %1. %2.</source>
        <translation>tessaly: no se puede mostrar la ventana: %1. %2.</translation>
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
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>the panel stopped</source>
        <translation>el panel se detuvo</translation>
    </message>
    <message>
        <source>tessaly: no display found. Tessaly is a desktop program: start it from a desktop session.</source>
        <translation>tessaly: no se encontró ninguna pantalla. Tessaly es un programa de escritorio: inícielo desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>could not build the window</source>
        <translation>no se pudo crear la ventana</translation>
    </message>
    <message>
        <source>tessaly: cannot watch for termination signals: %1</source>
        <translation>tessaly: no se pueden vigilar las señales de terminación: %1</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &apos;%2&apos;</source>
        <translation>%1 admite on u off, no «%2»</translation>
    </message>
    <message>
        <source>tessaly: %1 (see tessaly --help)</source>
        <translation>tessaly: %1 (vea tessaly --help)</translation>
    </message>
    <message>
        <source>--language takes one of %1, not &apos;%2&apos;</source>
        <translation>--language admite uno de %1, no «%2»</translation>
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
Panel de control para los transceptores Yaesu FT-857 y FT-817: abre su ventana
en el escritorio, donde elige el puerto serie del cable CAT y la velocidad,
pulsa Abrir y envía al equipo sus órdenes. Los demás argumentos se ignoran.

  --language CODE  usa este idioma y no el del escritorio; CODE es uno de
                   %1
  --dtr on|off     mantiene la línea DTR del puerto activa o no mientras está
                   abierto (off)
  --rts on|off     lo mismo para RTS (off)
                   Ambas quedan inactivas salvo que se pida: las interfaces que
                   activan el transmisor con DTR o RTS (un Digirig, muchos
                   cables caseros) las necesitan inactivas; los convertidores
                   RS-232 antiguos alimentados por DTR o RTS las necesitan
                   activas. También en el otro extremo de los nombres
                   rfc2217://.
  --help           muestra este texto y sale
  --version        muestra la versión y sale
</translation>
    </message>
    <message>
        <source>%1 takes a file name: %2 FILE</source>
        <translation>%1 necesita un nombre de archivo: %2 ARCHIVO</translation>
    </message>
    <message>
        <source>  --channels FILE  open the channel list FILE at the start, as File &gt; Open
                   channels does: a CSV file exported by CHIRP, or gqrx&apos;s
                   bookmarks.csv
</source>
        <translation>  --channels FILE  abre al empezar la lista de canales FILE, como Archivo &gt;
                   Abrir canales: un CSV exportado por CHIRP o el
                   bookmarks.csv de gqrx
</translation>
    </message>
    <message>
        <source>  --trace [FILE]   write every Open and Close, frame sent, answer and failure
                   with its time to standard error, or add it to the end of
                   FILE; send it with your question when the radio does not do
                   as asked
</source>
        <translation>  --trace [FILE]   escribe cada apertura y cierre, cada trama enviada, cada
                   respuesta y cada fallo con su hora en la salida de error estándar,
                   o lo añade al final de FILE; envíelo con su pregunta cuando la
                   radio no haga lo que se le pide
</translation>
    </message>
    <message>
        <source>tessaly: cannot write the trace to %1: %2</source>
        <translation>tessaly: no se puede escribir la traza en %1: %2</translation>
    </message>
</context>
</TS>
