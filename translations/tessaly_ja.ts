<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Channels</name>
    <message>
        <source>receive only</source>
        <extracomment>Beside a channel of the list that is for listening only (CHIRP&apos;s duplex &quot;off&quot;).</extracomment>
        <translation>受信のみ</translation>
    </message>
    <message>
        <source>The radio cannot be set to the mode &apos;%1&apos; over CAT</source>
        <translation>CAT では無線機をモード「%1」に設定できません</translation>
    </message>
    <message>
        <source>%1 Hz is not one of the radio&apos;s 50 CTCSS tones</source>
        <translation>%1 Hz は無線機の 50 種の CTCSS トーンにありません</translation>
    </message>
    <message>
        <source>DCS %1 is not one of the radio&apos;s 104 DCS codes</source>
        <translation>DCS %1 は無線機の 104 種の DCS コードにありません</translation>
    </message>
    <message>
        <source>Reversed tone or DCS polarity (%1): the radio has none</source>
        <translation>反転トーンまたは DCS 極性 (%1): 無線機にはありません</translation>
    </message>
    <message>
        <source>Cross tone: the radio keeps one tone or code for both ways</source>
        <translation>クロストーン: 無線機は送受で 1 つのトーンまたはコードしか持ちません</translation>
    </message>
    <message>
        <source>Odd split: the radio takes only a repeater shift over CAT</source>
        <translation>任意スプリット: CAT で設定できるのはレピーターシフトだけです</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s bands (%2)</source>
        <translation>%1 MHz は無線機のバンド外です (%2)</translation>
    </message>
    <message>
        <source>%1 MHz is in the broadcast band, where the radio takes wide FM only</source>
        <translation>%1 MHz は放送バンドで、無線機はワイド FM しか使えません</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s 10 Hz steps</source>
        <translation>%1 Hz は無線機の 10 Hz ステップに合いません</translation>
    </message>
    <message>
        <source>An offset of %1 Hz is not in 10 Hz steps below 1000 MHz</source>
        <translation>%1 Hz のオフセットは 1000 MHz 未満の 10 Hz ステップに合いません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a frequency</source>
        <translation>「%1」は周波数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an offset</source>
        <translation>「%1」はオフセットではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone</source>
        <translation>「%1」はトーンではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a DCS code</source>
        <translation>「%1」は DCS コードではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duplex (+, -, split, off or empty)</source>
        <translation>「%1」は Duplex ではありません (+、-、split、off、空欄)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tone mode (Tone, TSQL, DTCS, Cross or empty)</source>
        <translation>「%1」はトーンモードではありません (Tone、TSQL、DTCS、Cross、空欄)</translation>
    </message>
    <message>
        <source>too few fields (%1)</source>
        <translation>フィールドが足りません (%1)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>引用符で囲んだフィールドが閉じていません</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>repeater shift</source>
        <translation>レピーターシフト</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>tone mode</source>
        <translation>トーンモード</translation>
    </message>
    <message>
        <source>CTCSS tone</source>
        <translation>CTCSS トーン</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>DCS コード</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a list may be</source>
        <translation>%1 はリストの上限 %2 MiB を超えています</translation>
    </message>
    <message>
        <source>%1 line %2: not a text file</source>
        <translation>%1 の %2 行目: テキストファイルではありません</translation>
    </message>
    <message>
        <source>%1 line %2: neither a CHIRP CSV header nor a gqrx bookmarks file</source>
        <translation>%1 の %2 行目: CHIRP の CSV ヘッダーでも gqrx のブックマークファイルでもありません</translation>
    </message>
    <message>
        <source>%1 line %2: CHIRP&apos;s header has no Frequency column</source>
        <translation>%1 の %2 行目: CHIRP のヘッダーに Frequency 列がありません</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 の %2 行目: %3</translation>
    </message>
    <message>
        <source>channels read: %1</source>
        <translation>読み込んだチャンネル: %1</translation>
    </message>
    <message>
        <source>rows skipped: %1</source>
        <translation>スキップした行: %1</translation>
    </message>
    <message>
        <source>only the first %1 rows were read</source>
        <translation>最初の %1 行だけを読み込みました</translation>
    </message>
</context>
<context>
    <name>FrequencyTuner</name>
    <message>
        <source>Tune: Up/Down step the digit left of the cursor, the mouse wheel the digit under the pointer, Page Up/Page Down 1 MHz. With the port open each step is sent as Set sends it.</source>
        <translation>チューニング: 上/下キーでカーソルの左の桁を、マウスホイールでポインターの下の桁を、Page Up/Page Down で 1 MHz を変えます。ポートが開いているときは、各ステップを「セット」と同じように送信します。</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>the server is not flrig</source>
        <translation>サーバーは flrig ではありません</translation>
    </message>
    <message>
        <source>the server is not flrig (it said &quot;%1&quot;)</source>
        <translation>サーバーは flrig ではありません (応答:「%1」)</translation>
    </message>
    <message>
        <source>flrig has no radio connected</source>
        <translation>flrig に無線機が接続されていません</translation>
    </message>
    <message>
        <source>port is already open</source>
        <translation>ポートはすでに開いています</translation>
    </message>
    <message>
        <source>give flrig as %1://HOST[:PORT]</source>
        <translation>flrig は %1://HOST[:PORT] の形で指定してください</translation>
    </message>
    <message>
        <source>port is not open</source>
        <translation>ポートが開いていません</translation>
    </message>
    <message>
        <source>flrig did not answer within %1 ms</source>
        <translation>flrig が %1 ms 以内に応答しませんでした</translation>
    </message>
    <message>
        <source>flrig refused the frame (%1)</source>
        <translation>flrig がコマンドを拒否しました (%1)</translation>
    </message>
    <message>
        <source>flrig answered the frame with something else</source>
        <translation>flrig がコマンドに想定外の応答をしました</translation>
    </message>
    <message>
        <source>the server refused %1 baud</source>
        <translation>サーバーが %1 ボーを拒否しました</translation>
    </message>
    <message>
        <source>the server refused 8 data bits</source>
        <translation>サーバーがデータビット 8 を拒否しました</translation>
    </message>
    <message>
        <source>the server refused no parity</source>
        <translation>サーバーがパリティなしを拒否しました</translation>
    </message>
    <message>
        <source>the server refused 2 stop bits</source>
        <translation>サーバーがストップビット 2 を拒否しました</translation>
    </message>
    <message>
        <source>the server refused to switch flow control off</source>
        <translation>サーバーがフロー制御のオフを拒否しました</translation>
    </message>
    <message>
        <source>the server does not offer port control (RFC 2217)</source>
        <translation>サーバーはポート制御 (RFC 2217) に対応していません</translation>
    </message>
    <message>
        <source>give the server as %1://HOST:PORT</source>
        <translation>サーバーは %1://HOST:PORT の形で指定してください</translation>
    </message>
    <message>
        <source>the baud rate is not valid</source>
        <translation>ボーレートが無効です</translation>
    </message>
    <message>
        <source>write timed out</source>
        <translation>書き込みがタイムアウトしました</translation>
    </message>
    <message>
        <source>the connection was dropped after a write timed out</source>
        <translation>書き込みのタイムアウト後に接続を切断しました</translation>
    </message>
    <message>
        <source>rigctld answered RPRT %1 (%2)</source>
        <translation>rigctld の応答: RPRT %1 (%2)</translation>
    </message>
    <message>
        <source>the server is not rigctld</source>
        <translation>サーバーは rigctld ではありません</translation>
    </message>
    <message>
        <source>the server is not rigctld (it said &quot;%1&quot;)</source>
        <translation>サーバーは rigctld ではありません (応答:「%1」)</translation>
    </message>
    <message>
        <source>give rigctld as %1://HOST[:PORT]</source>
        <translation>rigctld は %1://HOST[:PORT] の形で指定してください</translation>
    </message>
    <message>
        <source>rigctld has the radio switched off</source>
        <translation>rigctld によると無線機の電源が切れています</translation>
    </message>
    <message>
        <source>rigctld did not answer within %1 ms</source>
        <translation>rigctld が %1 ms 以内に応答しませんでした</translation>
    </message>
    <message>
        <source>port is busy or access is denied</source>
        <translation>ポートが使用中か、アクセスが拒否されました</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>そのポートはありません</translation>
    </message>
    <message>
        <source>the device refuses these settings</source>
        <translation>デバイスがこの設定を受け付けません</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>別のプログラム</translation>
    </message>
    <message>
        <source>%1 (process %2) has the port open</source>
        <translation>%1 (プロセス %2) がポートを開いています</translation>
    </message>
    <message>
        <source>the line is gone</source>
        <translation>デバイスとの接続が切れました</translation>
    </message>
    <message>
        <source>no such host (the name server did not answer)</source>
        <translation>ホストが見つかりません (ネームサーバーが応答しませんでした)</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>ホストが見つかりません</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>%1 秒以内に応答がありません</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>サーバーが接続を閉じました</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>サーバーが応答しなくなりました</translation>
    </message>
    <message>
        <source>flrig has no transceiver configured</source>
        <translation>flrig にトランシーバーが設定されていません</translation>
    </message>
    <message>
        <source>; to share the radio with it, choose %1 as the port</source>
        <translation>; このプログラムと無線機を共有するには、ポートに %1 を選んでください</translation>
    </message>
    <message>
        <source>; %1 (process %2) runs as another user: share the radio with it as %1://127.0.0.1</source>
        <translation>; %1 (プロセス %2) は別のユーザーで動いています: %1://127.0.0.1 で無線機を共有してください</translation>
    </message>
    <message>
        <source>; a rigctld run as a system service is best reached as rigctld://127.0.0.1</source>
        <translation>; システムサービスとして動く rigctld には rigctld://127.0.0.1 で接続するのが最適です</translation>
    </message>
    <message>
        <source>the port name is too long</source>
        <translation>ポート名が長すぎます</translation>
    </message>
    <message>
        <source>not a serial port but a file</source>
        <translation>シリアルポートではなくファイルです</translation>
    </message>
    <message>
        <source>not a serial port but a folder</source>
        <translation>シリアルポートではなくフォルダーです</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>シリアルポートではありません</translation>
    </message>
    <message numerus="yes">
        <source>%n processes of other users could not be checked: one of them may have the port open too</source>
        <extracomment>%n processes could not be looked into. In English one is &quot;1 process of another user could not be checked: it may have the port open too&quot;.</extracomment>
        <translation>
            <numerusform>別のユーザーのプロセス %n 個を確認できませんでした: 確認できなかったプロセスもポートを開いている可能性があります</numerusform>
        </translation>
    </message>
    <message>
        <source>flrig passes each command on to the radio, but cannot tell whether the radio took it: with the radio gone (switched off, its cable out) presses still count as sent</source>
        <translation>flrig は各コマンドを無線機に渡しますが、無線機が受け取ったかどうかは分かりません: 無線機がない場合 (電源オフ、ケーブル外れ) も、押した操作は送信済みとして扱われます</translation>
    </message>
    <message>
        <source>given up after an earlier write: %1</source>
        <translation>以前の書き込みの後に切断済み: %1</translation>
    </message>
    <message>
        <source>the radio behind flrig does not answer</source>
        <translation>flrig の先の無線機が応答しません</translation>
    </message>
</context>
<context>
    <name>LocalServers</name>
    <message>
        <source>%1 on this machine, port %2</source>
        <translation>このコンピューターの %1、ポート %2</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>あるプログラム</translation>
    </message>
    <message>
        <source>%1 on this machine, port %2, the usual port of %3</source>
        <extracomment>%1, a program that is not %3, listens on port %2, the port %3 listens on by default.</extracomment>
        <translation>このコンピューターの %1、ポート %2 (%3 が通常使うポート)</translation>
    </message>
</context>
<context>
    <name>MyForm1</name>
    <message>
        <source>Program for controlling FT857 and FT817 via CAT interface</source>
        <translation>CAT インターフェースで FT857 と FT817 を制御するプログラム</translation>
    </message>
    <message>
        <source>version 1.3 beta</source>
        <translation>バージョン 1.3 ベータ</translation>
    </message>
    <message>
        <source>by %1, %2</source>
        <translation>作者: %1, %2</translation>
    </message>
    <message>
        <source>Comments on:</source>
        <translation>ご意見の送り先:</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Sends the radio the frequency typed beside it. Each button&apos;s text must fit its design size at 8.25 points: 72 pixels here, 42 for Lock and Unlock, 62 for Open.</extracomment>
        <translation>セット</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Locks the radio&apos;s dial and keys, as its LOCK key does.</extracomment>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Split ON</source>
        <translation>スプリット入</translation>
    </message>
    <message>
        <source>Split OFF</source>
        <translation>スプリット切</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>COM status:</source>
        <translation>COM状態:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>通信速度:</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>CAT settings:</source>
        <translation>CAT設定:</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COMポート</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>COM status</source>
        <translation>COM状態</translation>
    </message>
    <message>
        <source>Frequency in kilohertz</source>
        <translation>周波数 (キロヘルツ)</translation>
    </message>
    <message>
        <source>Frequency in hertz</source>
        <translation>周波数 (ヘルツ)</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>ポートの開閉</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>How a screen reader describes the port indicator (&quot;Port open&quot;): the port is open.</extracomment>
        <translation>開いています</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>閉じています</translation>
    </message>
    <message>
        <source>Open channels…</source>
        <translation>チャンネルを開く…</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>メモリ:</translation>
    </message>
    <message>
        <source>File &gt; Open channels… lists them here</source>
        <translation>ファイル &gt; チャンネルを開く… でここに一覧表示</translation>
    </message>
    <message>
        <source>Channels from a CHIRP CSV file or gqrx bookmarks: File &gt; Open channels…</source>
        <translation>CHIRP の CSV ファイルや gqrx のブックマークのチャンネル: ファイル &gt; チャンネルを開く…</translation>
    </message>
    <message>
        <source>Picking a channel sends its mode, frequency, repeater shift and tone</source>
        <translation>チャンネルを選ぶと、モード、周波数、レピーターシフト、トーンを送ります</translation>
    </message>
    <message>
        <source>Skipped…</source>
        <extracomment>Lists the rows of the channel file that could not be read. Must fit 72 pixels at 8.25 points, as Set does.</extracomment>
        <translation>スキップ…</translation>
    </message>
    <message>
        <source>The rows of the channel file that were skipped</source>
        <translation>チャンネルファイルでスキップした行</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>メモリチャンネル</translation>
    </message>
    <message>
        <source>Open channels</source>
        <translation>チャンネルを開く</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込み中…</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>スキップした行</translation>
    </message>
    <message>
        <source>Rows of %1 that were skipped: %2</source>
        <translation>%1 でスキップした行: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv)</source>
        <translation>チャンネルリスト (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Port Not Opened</source>
        <translation>ポートが開いていません</translation>
    </message>
    <message>
        <source>Please Select Port Settings</source>
        <translation>ポートの設定を選んでください</translation>
    </message>
    <message>
        <source>Port isn&apos;t openned</source>
        <extracomment>The answer to Open while the port is open already: nothing changed, the port keeps its name and rate. (The English spelling is the panel&apos;s own; spell the translation as usual.)</extracomment>
        <translation>ポートはすでに開いています</translation>
    </message>
    <message>
        <source>Port is openned</source>
        <translation>ポートを開きました</translation>
    </message>
    <message>
        <source>Port isn&apos;t free</source>
        <translation>ポートが使用中です</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>ポートを閉じました</translation>
    </message>
    <message>
        <source>Write timed out: the command may still reach the radio</source>
        <translation>書き込みタイムアウト: コマンドが後から無線機に届く可能性があります</translation>
    </message>
    <message>
        <source>Write timed out: command not sent, queued commands dropped</source>
        <translation>書き込みタイムアウト: コマンドは送信されず、待機中のコマンドも破棄されました</translation>
    </message>
    <message>
        <source>Write timed out: command not sent</source>
        <translation>書き込みタイムアウト: コマンドは送信されませんでした</translation>
    </message>
    <message>
        <source>Write failed (%1): close and open the port</source>
        <translation>書き込み失敗 (%1): ポートを閉じて開き直してください</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number</source>
        <translation>ボーレートは整数で指定してください</translation>
    </message>
    <message>
        <source>Baud rate must be a whole number above 0</source>
        <translation>ボーレートは 0 より大きい整数で指定してください</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Frequency must be a whole number</source>
        <translation>周波数は整数で入力してください</translation>
    </message>
    <message>
        <source>Frequency out of range: %1 to %2 %3</source>
        <translation>周波数が範囲外です: %1～%2 %3</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>内部エラー: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>%1: %2; sent: %3; not sent: %4</source>
        <translation>%1: %2。送信済み: %3。未送信: %4</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Port Not Opened: only the frequency box was set (%1)</source>
        <translation>ポートが開いていません: 周波数欄だけを設定しました (%1)</translation>
    </message>
    <message>
        <source>stopped by a newer command</source>
        <translation>新しいコマンドで中断しました</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio</source>
        <translation>書き込み失敗 (%1): コマンドが後から無線機に届く可能性があります</translation>
    </message>
    <message>
        <source>Write failed (%1): the command may still reach the radio; close and open the port</source>
        <translation>書き込み失敗 (%1): コマンドが後から無線機に届く可能性があります。ポートを閉じて開き直してください</translation>
    </message>
    <message>
        <source>Write failed (%1): command not sent</source>
        <translation>書き込み失敗 (%1): コマンドは送信されませんでした</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>QT_QPA_PLATFORM names the platform plugin &quot;%1&quot;, which is not installed</source>
        <translation>QT_QPA_PLATFORM が指定するプラットフォームプラグイン「%1」はインストールされていません</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM</source>
        <translation>QT_QPA_PLATFORM を解除する</translation>
    </message>
    <message>
        <source>unset QT_QPA_PLATFORM or set it to one of: %1</source>
        <translation>QT_QPA_PLATFORM を解除するか、次のいずれかに設定する: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland support is not installed</source>
        <translation>Qt の Wayland サポートがインストールされていません</translation>
    </message>
    <message>
        <source>install Qt&apos;s Wayland support (Debian: qt6-wayland)</source>
        <translation>Qt の Wayland サポートをインストールする (Debian: qt6-wayland)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>Qt のプラットフォームプラグイン「%1」がインストールされていません</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins)</source>
        <translation>Qt のプラットフォームプラグインを再インストールする (Debian: qt6-qpa-plugins)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland ディスプレイ「%1」が応答しません</translation>
    </message>
    <message>
        <source>start Tessaly inside the running desktop session, whose display WAYLAND_DISPLAY names</source>
        <translation>WAYLAND_DISPLAY が指す、実行中のデスクトップセッションの中で Tessaly を起動する</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY)</source>
        <translation>X ディスプレイが設定されていません (DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is set but empty</source>
        <translation>DISPLAY が空です</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X ディスプレイ「%1」が応答しません</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session, or set DISPLAY to a running X server (over ssh, connect with ssh -X)</source>
        <translation>デスクトップセッションから Tessaly を起動するか、DISPLAY に実行中の X サーバーを設定する (ssh 経由なら ssh -X で接続)</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; could not be loaded</source>
        <translation>Qt のプラットフォームプラグイン「%1」を読み込めませんでした</translation>
    </message>
    <message>
        <source>reinstall Qt&apos;s platform plugins (Debian: qt6-qpa-plugins); QT_DEBUG_PLUGINS=1 shows why</source>
        <translation>Qt のプラットフォームプラグインを再インストールする (Debian: qt6-qpa-plugins)。QT_DEBUG_PLUGINS=1 で原因を表示できる</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>ウィンドウシステムを起動できませんでした</translation>
    </message>
    <message>
        <source>start Tessaly from a desktop session</source>
        <translation>デスクトップセッションから Tessaly を起動する</translation>
    </message>
    <message>
        <source>; or </source>
        <extracomment>Joins two pieces of advice, each of which would help on its own.</extracomment>
        <translation>、または </translation>
    </message>
    <message>
        <source>tessaly: cannot show the window: %1. %2.</source>
        <translation>tessaly: ウィンドウを表示できません: %1。対処: %2。</translation>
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
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>the panel stopped</source>
        <translation>パネルが停止しました</translation>
    </message>
    <message>
        <source>tessaly: no display found. Tessaly is a desktop program: start it from a desktop session.</source>
        <translation>tessaly: ディスプレイが見つかりません。Tessaly はデスクトップ用のプログラムです。デスクトップセッションから起動してください。</translation>
    </message>
    <message>
        <source>could not build the window</source>
        <translation>ウィンドウを作成できませんでした</translation>
    </message>
    <message>
        <source>tessaly: cannot watch for termination signals: %1</source>
        <translation>tessaly: 終了シグナルを監視できません: %1</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &apos;%2&apos;</source>
        <translation>%1 には on か off を指定してください (「%2」は使えません)</translation>
    </message>
    <message>
        <source>tessaly: %1 (see tessaly --help)</source>
        <translation>tessaly: %1 (tessaly --help を参照)</translation>
    </message>
    <message>
        <source>--language takes one of %1, not &apos;%2&apos;</source>
        <translation>--language には %1 のいずれかを指定してください (「%2」は使えません)</translation>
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
        <translation>使い方: tessaly [--language CODE] [--dtr on|off] [--rts on|off]
                [--help | --version]
Yaesu FT-857 / FT-817 トランシーバー用のコントロールパネルです。デスクトップに
ウィンドウを開き、CAT ケーブルのシリアルポートとボーレートを選んで「開く」を
押すと、無線機にコマンドを送れます。その他の引数は無視します。

  --language CODE  デスクトップの言語ではなく、この言語で表示する。CODE は
                   %1 のいずれか
  --dtr on|off     ポートを開いている間、DTR 線をオンまたはオフにする (オフ)
  --rts on|off     RTS について同じ (オフ)
                   指定しない限りどちらもオフです。DTR や RTS で送信機を
                   キーイングするインターフェース (Digirig、多くの自作
                   ケーブル) はオフが必要です。DTR や RTS から電源を取る古い
                   RS-232 レベル変換器はオンが必要です。rfc2217:// の名前では
                   接続先のポートにも適用されます。
  --help           この説明を表示して終了
  --version        バージョンを表示して終了
</translation>
    </message>
    <message>
        <source>%1 takes a file name: %2 FILE</source>
        <translation>%1 にはファイル名が必要です: %2 ファイル</translation>
    </message>
    <message>
        <source>  --channels FILE  open the channel list FILE at the start, as File &gt; Open
                   channels does: a CSV file exported by CHIRP, or gqrx&apos;s
                   bookmarks.csv
</source>
        <translation>  --channels FILE  起動時にチャンネルリスト FILE を開く (ファイル &gt;
                   チャンネルを開く と同じ): CHIRP がエクスポートした CSV
                   ファイル、または gqrx の bookmarks.csv
</translation>
    </message>
    <message>
        <source>  --trace [FILE]   write every Open and Close, frame sent, answer and failure
                   with its time to standard error, or add it to the end of
                   FILE; send it with your question when the radio does not do
                   as asked
</source>
        <translation>  --trace [FILE]   開く・閉じる操作、送ったフレーム、応答、失敗のすべてを時刻付きで
                   標準エラー出力に書くか、FILE の末尾に追記する。無線機が指示
                   どおりに動かないときは、質問と一緒に送ってください
</translation>
    </message>
    <message>
        <source>tessaly: cannot write the trace to %1: %2</source>
        <translation>tessaly: トレースを %1 に書き込めません: %2</translation>
    </message>
</context>
</TS>
