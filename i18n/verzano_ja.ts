<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>option %1 requires an argument</source>
        <translation>オプション %1 には引数が必要です</translation>
    </message>
    <message>
        <source>unrecognized option %1</source>
        <translation>認識できないオプション %1 です</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>extra operand %1</source>
        <translation>余分な引数 %1 があります</translation>
    </message>
    <message>
        <source>line %1: cannot create %2: %3</source>
        <translation>%1 行目: %2 を作成できません: %3</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>cannot create folders in %1: %2</source>
        <translation>%1 にフォルダを作成できません: %2</translation>
    </message>
    <message>
        <source>give one of --before and --after</source>
        <translation>--before と --after のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>TEXT holds a line break</source>
        <translation>TEXT に改行が含まれています</translation>
    </message>
    <message>
        <source>TEXT is not UTF-8 text</source>
        <translation>TEXT が UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 は UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Usage: verzano-cli COMMAND [OPTION]... ARGUMENT...
Creates folders from a list of relative paths, one per line, and builds such lists.

Commands:
  create [-p] [--dry-run] LIST DEST  one folder per non-empty line of LIST beneath DEST
  sort LIST [-o OUT]                 the non-empty lines in ascending order
  number (--before|--after) LIST [-o OUT]
                                     each non-empty line&apos;s number (0001, ...) joined to it
  join (--before|--after) TEXT LIST [-o OUT]
                                     TEXT joined to each non-empty line
  collect DIR [-o OUT]               the folders beneath DIR, relative to it, sorted

Lists are UTF-8 text. A LIST of - is standard input. Results go to standard output, or
to OUT (- is standard output too). &apos;verzano-cli COMMAND --help&apos; describes a command.

      --help     display this help and exit
      --version  output version information and exit

Exit status: 0 done, 1 some lines or folders failed, 2 bad arguments or a file that
cannot be read or written.
</source>
        <translation>使い方: verzano-cli COMMAND [OPTION]... ARGUMENT...
相対パスを 1 行に 1 つ書いた一覧からフォルダを作成し、またその一覧を作ります。

コマンド:
  create [-p] [--dry-run] LIST DEST  LIST の空でない行ごとに DEST の下へフォルダを作成
  sort LIST [-o OUT]                 空でない行を昇順に並べ替え
  number (--before|--after) LIST [-o OUT]
                                     空でない各行にその行番号 (0001, ...) を結合
  join (--before|--after) TEXT LIST [-o OUT]
                                     空でない各行に TEXT を結合
  collect DIR [-o OUT]               DIR の下のフォルダを DIR からの相対パスで並べ替えて出力

一覧は UTF-8 テキストです。LIST の - は標準入力です。結果は標準出力か OUT に書きます
(OUT の - も標準出力です)。コマンドの説明は &apos;verzano-cli COMMAND --help&apos; で表示します。

      --help     この使い方を表示して終了
      --version  バージョン情報を表示して終了

終了ステータス: 0 完了、1 一部の行またはフォルダが失敗、2 引数の誤り、または読み書き
できないファイル。
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli create [OPTION]... LIST DEST
Creates one folder, with any missing parents, for each non-empty line of LIST beneath the
folder DEST. &apos;/&apos; and &apos;\&apos; both separate levels; lines are used as typed, blanks included.
A line that would climb above DEST, or that holds a NUL character, is refused. A LIST of
- is standard input.

  -p, --parents  make DEST, with its parents, when it is missing
      --dry-run  print new, exists or refused (with the reason) for each non-empty line,
                 and create nothing
      --help     display this help and exit
      --version  output version information and exit

Every line that could not be created is named on standard error, with its number and the
reason. Exit status: 0 all created, 1 some lines failed or were refused, 2 bad arguments,
a LIST that cannot be read or a DEST that cannot be used.
</source>
        <translation>使い方: verzano-cli create [OPTION]... LIST DEST
LIST の空でない行ごとに、フォルダ DEST の下へフォルダを 1 つ、足りない上位フォルダとともに
作成します。&apos;/&apos; と &apos;\&apos; はどちらも階層の区切りです。行は空白も含めて書かれたとおりに使います。
DEST より上を指す行と NUL 文字を含む行は拒否します。LIST の - は標準入力です。

  -p, --parents  DEST がなければ上位フォルダとともに作成
      --dry-run  空でない各行について new、exists、refused (理由つき) を表示し、何も作成しない
      --help     この使い方を表示して終了
      --version  バージョン情報を表示して終了

作成できなかった行はすべて、行番号と理由とともに標準エラー出力に書きます。終了ステータス:
0 すべて作成、1 一部の行が失敗または拒否、2 引数の誤り、読み込めない LIST、または使えない DEST。
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli sort [OPTION]... LIST
Writes the non-empty lines of LIST in ascending order, ignoring case, by the collation of
the locale (LC_ALL, LC_COLLATE, LANG). A LIST of - is standard input.

  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli sort [OPTION]... LIST
LIST の空でない行を、ロケール (LC_ALL、LC_COLLATE、LANG) の照合順序で、大文字と小文字を
区別せずに昇順に並べて書きます。LIST の - は標準入力です。

  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli number (--before|--after) [OPTION]... LIST
Joins to each non-empty line of LIST its line number, with at least four digits (0001,
0002, ...); empty lines stay and are counted. A LIST of - is standard input.

  --before   put the number in front of the line
  --after    put the number at the end of the line
  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli number (--before|--after) [OPTION]... LIST
LIST の空でない各行に、その行番号を 4 桁以上で (0001、0002、...) 結合します。空の行は
そのまま残り、数に入ります。LIST の - は標準入力です。

  --before   番号を行の前に付ける
  --after    番号を行の後に付ける
  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli join (--before|--after) [OPTION]... TEXT LIST
Joins TEXT, exactly as given, to each non-empty line of LIST. TEXT cannot hold a line
break. A LIST of - is standard input.

  --before   put TEXT in front of the line
  --after    put TEXT at the end of the line
  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli join (--before|--after) [OPTION]... TEXT LIST
LIST の空でない各行に TEXT を書かれたとおりに結合します。TEXT に改行は含められません。
LIST の - は標準入力です。

  --before   TEXT を行の前に付ける
  --after    TEXT を行の後に付ける
  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli collect [OPTION]... DIR
Writes the folders beneath DIR, at every depth, as paths relative to DIR (A, A/a1, ...),
sorted as &apos;verzano-cli sort&apos; sorts. Folders that cannot be listed are named on standard
error, and the exit status is then 1.

  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli collect [OPTION]... DIR
DIR の下のすべての深さのフォルダを、DIR からの相対パス (A、A/a1、...) で、
&apos;verzano-cli sort&apos; と同じ順に並べて書きます。一覧を取得できなかったフォルダは標準エラー出力に
書き、そのときの終了ステータスは 1 です。

  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>missing COMMAND</source>
        <translation>COMMAND がありません</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド %1 です</translation>
    </message>
    <message>
        <source>Try &apos;verzano-cli --help&apos; for more information.</source>
        <translation>詳しくは &apos;verzano-cli --help&apos; を実行してください。</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Folders that could not be listed: %1</source>
        <translation>一覧を取得できなかったフォルダが %1 件あります。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>a file of the same name is in the way</source>
        <translation>同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the name is invalid or too long</source>
        <translation>名前が無効か長すぎます</translation>
    </message>
    <message>
        <source>it points outside the destination folder</source>
        <translation>作成先フォルダの外を指しています</translation>
    </message>
    <message>
        <source>system error: %1</source>
        <translation>システムエラー: %1</translation>
    </message>
    <message>
        <source>Folders that could not be created: %1</source>
        <translation>作成できなかったフォルダが %1 件あります。</translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <translation>%1 行目: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>verzano</name>
    <message>
        <source>cannot open a window: no graphical display could be reached (DISPLAY, WAYLAND_DISPLAY); verzano-cli does the same work on the command line</source>
        <translation>ウィンドウを開けません: グラフィカルなディスプレイに接続できません (DISPLAY、WAYLAND_DISPLAY)。コマンドラインでは verzano-cli で同じ作業ができます</translation>
    </message>
</context>
</TS>
