<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ListProblem</name>
    <message>
        <source>no closing brace</source>
        <translation>「}」がありません</translation>
    </message>
    <message>
        <source>a brace inside a group</source>
        <translation>括弧の中に「{」があります</translation>
    </message>
    <message>
        <source>an empty group</source>
        <translation>空の括弧です</translation>
    </message>
    <message>
        <source>neither a range nor alternatives</source>
        <translation>範囲でも選択肢でもありません</translation>
    </message>
    <message>
        <source>the ends of the range do not match, or the step is 0</source>
        <translation>範囲の両端の種類が合わないか、増分が 0 です</translation>
    </message>
    <message>
        <source>tabs and blanks mixed in the indent</source>
        <translation>字下げにタブと空白が混在しています</translation>
    </message>
    <message>
        <source>the indent is not a whole number of indent steps</source>
        <translation>字下げが字下げ幅の倍数ではありません</translation>
    </message>
    <message>
        <source>indented more than one step below the line before</source>
        <translation>前の行より 2 段以上深く字下げされています</translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <translation>%1 行目: %2 (%3)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>a number too large for a range (18 digits at most)</source>
        <translation>範囲には大きすぎる数です (18 桁まで)</translation>
    </message>
    <message>
        <source>a folder named &quot;.&quot; or &quot;..&quot;, or a name holding / or \</source>
        <translation>「.」や「..」という名前、または / か \ を含む名前です</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 takes one of %2, not %3</source>
        <translation>%1 には %2 のどれかを指定してください (%3 は使えません)</translation>
    </message>
    <message>
        <source>%1 is not a list: not UTF-8, UTF-16 or Shift-JIS text</source>
        <translation>%1 は一覧ではありません: UTF-8、UTF-16、Shift-JIS のどのテキストでもありません</translation>
    </message>
    <message>
        <source>line %1 holds a character that %2 cannot hold</source>
        <translation>%1 行目に %2 で書けない文字があります</translation>
    </message>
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
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Usage: verzano-cli sort [OPTION]... LIST
Writes the non-empty lines of LIST in ascending order, ignoring case, by the collation of
the locale (LC_ALL, LC_COLLATE, LANG). A LIST of - is standard input.

  --natural  natural order: numbers (full-width digits too) compare by value,
             so 2 comes before 10
  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le
  --eol EOL  end its lines with EOL: lf or crlf
  -z, --null read and write NUL-terminated names (find -print0) instead of lines
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli sort [OPTION]... LIST
LIST の空でない行を、ロケール (LC_ALL、LC_COLLATE、LANG) の照合順序で、大文字と小文字を
区別せずに昇順に並べて書きます。LIST の - は標準入力です。

  --natural  自然順: 数 (全角数字も) をその大きさで比べ、2 を 10 より前にする
  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --encoding ENC  結果を ENC で書く: utf-8、utf-8-bom、shift-jis、utf-16le
  --eol EOL  結果の改行を EOL にする: lf か crlf
  -z, --null 行ではなく NUL 終端の名前 (find -print0) を読み書きする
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
  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le
  --eol EOL  end its lines with EOL: lf or crlf
  -z, --null read and write NUL-terminated names (find -print0) instead of lines
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli number (--before|--after) [OPTION]... LIST
LIST の空でない各行に、その行番号を 4 桁以上で (0001、0002、...) 結合します。空の行は
そのまま残り、数に入ります。LIST の - は標準入力です。

  --before   番号を行の前に付ける
  --after    番号を行の後に付ける
  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --encoding ENC  結果を ENC で書く: utf-8、utf-8-bom、shift-jis、utf-16le
  --eol EOL  結果の改行を EOL にする: lf か crlf
  -z, --null 行ではなく NUL 終端の名前 (find -print0) を読み書きする
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli join (--before|--after) TEXT [OPTION]... [LIST]
Joins TEXT, exactly as given, to each non-empty line of LIST. TEXT cannot hold a line
break. A LIST of - is standard input, as is none when standard input is no terminal.

  --before TEXT  put TEXT in front of the line
  --after TEXT   put TEXT at the end of the line
  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le
  --eol EOL  end its lines with EOL: lf or crlf
  -z, --null read and write NUL-terminated names instead of lines; TEXT may then hold
             line breaks
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli join (--before|--after) TEXT [OPTION]... [LIST]
LIST の空でない各行に TEXT を書かれたとおりに結合します。TEXT に改行は含められません。
LIST の - は標準入力です。LIST を省くと、標準入力が端末でなければ標準入力を読みます。

  --before TEXT  TEXT を行の前に付ける
  --after TEXT   TEXT を行の後に付ける
  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --encoding ENC  結果を ENC で書く: utf-8、utf-8-bom、shift-jis、utf-16le
  --eol EOL  結果の改行を EOL にする: lf か crlf
  -z, --null 行ではなく NUL 終端の名前を読み書きする (このとき TEXT は改行を含んで
             もよい)
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli collect [OPTION]... DIR
Writes the folders beneath DIR, at every depth, as paths relative to DIR (A, A/a1, ...),
sorted as &apos;verzano-cli sort&apos; sorts. Folders that cannot be listed are named on standard
error, and the exit status is then 1.

  --max-depth N   list N levels beneath DIR at most
  --no-hidden     leave out names starting with &apos;.&apos;, and the folders beneath them
  --exclude GLOB  leave out names matching GLOB (* ? [...]), and the folders beneath
                  them; may be given more than once
  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le
  --eol EOL  end its lines with EOL: lf or crlf
  -z, --null      write NUL-terminated names, which may hold line breaks and &apos;\&apos;
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli collect [OPTION]... DIR
DIR の下のすべての深さのフォルダを、DIR からの相対パス (A、A/a1、...) で、
&apos;verzano-cli sort&apos; と同じ順に並べて書きます。一覧を取得できなかったフォルダは標準エラー出力に
書き、そのときの終了ステータスは 1 です。

  --max-depth N   DIR の下 N 階層までを書く
  --no-hidden     「.」で始まる名前とその下のフォルダを除く
  --exclude GLOB  GLOB (* ? [...]) に合う名前とその下のフォルダを除く (何度でも指定可)
  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --encoding ENC  結果を ENC で書く: utf-8、utf-8-bom、shift-jis、utf-16le
  --eol EOL  結果の改行を EOL にする: lf か crlf
  -z, --null      NUL 終端の名前を書く (名前は改行や &apos;\&apos; を含みうる)
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>--max-depth takes a number of levels, not %1</source>
        <translation>--max-depth には階層の数を指定してください (%1 は使えません)</translation>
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
    <message>
        <source>--max takes a number of lines, not %1</source>
        <translation>--max には行数を指定してください (%1 は使えません)</translation>
    </message>
    <message>
        <source>the expansion gives %1 lines, more than %2; give --max %1 to allow it</source>
        <translation>展開すると %1 行になり、%2 行を超えます。展開するには --max %1 を指定してください</translation>
    </message>
    <message>
        <source>Usage: verzano-cli expand [OPTION]... LIST
Expands the groups in braces of each line of LIST into plain lines; several groups give
every combination, the first changing slowest:
  {1-12} {01-12} {10-1} {0-100/10}  numbers (leading zeros pad), down, with a step
  {A-D} {a-z} {０１-１２}            letters; full-width stays full-width
  {企画;開発} {1-3;7}                alternatives, each a value or a range
Inside a group \{ \} \; \- are the characters themselves. A brace pair that is no
group stays as typed and is named on standard error (exit status 1). A LIST of - is
standard input.

  --max N    allow up to N resulting lines (100000 unless given); above it nothing is
             written and the exit status is 1
  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le
  --eol EOL  end its lines with EOL: lf or crlf
  -z, --null read and write NUL-terminated names (find -print0) instead of lines
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli expand [OPTION]... LIST
LIST の各行の {} で囲んだグループを展開して、ふつうの行にします。1 行に複数の
グループがあるときはすべての組み合わせを作り、最初のグループがいちばんゆっくり変わります:
  {1-12} {01-12} {10-1} {0-100/10}  数 (先頭の 0 で桁をそろえる)、逆順、増分つき
  {A-D} {a-z} {０１-１２}            英字。全角は全角のまま
  {企画;開発} {1-3;7}                選択肢。それぞれ値か範囲
グループの中の \{ \} \; \- はその文字そのものです。グループになっていない括弧は
そのまま残し、標準エラーに書きます (終了ステータス 1)。LIST の - は標準入力です。

  --max N    結果を N 行まで許す (指定しなければ 100000)。超えるときは何も書かず、
             終了ステータスは 1
  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --encoding ENC  結果を ENC で書く: utf-8、utf-8-bom、shift-jis、utf-16le
  --eol EOL  結果の改行を EOL にする: lf か crlf
  -z, --null 行ではなく NUL 終端の名前 (find -print0) を読み書きする
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli outline [OPTION]... LIST
Turns an outline into one relative path per folder, parents first: an outline indented
with tabs or blanks (one kind per file), the output of tree, or a Markdown list.
An indent that does not fit is named on standard error with its line number, nothing is
written and the exit status is 1. A LIST of - is standard input.

  -o OUT     write the result to OUT instead of standard output (- is standard output)
  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le
  --eol EOL  end its lines with EOL: lf or crlf
  -z, --null read and write NUL-terminated names (find -print0) instead of lines
  --help     display this help and exit
  --version  output version information and exit
</source>
        <translation>使い方: verzano-cli outline [OPTION]... LIST
アウトラインを、フォルダごとの相対パス (親が先) にします: タブか空白 (1 つのファイルで
どちらか一方) で字下げしたアウトライン、tree の出力、Markdown の箇条書き。
字下げが合わない行は行番号とともに標準エラーに書き、何も書かず、終了ステータスは 1
です。LIST の - は標準入力です。

  -o OUT     結果を標準出力ではなく OUT に書く (- は標準出力)
  --encoding ENC  結果を ENC で書く: utf-8、utf-8-bom、shift-jis、utf-16le
  --eol EOL  結果の改行を EOL にする: lf か crlf
  -z, --null 行ではなく NUL 終端の名前 (find -print0) を読み書きする
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了
</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>%1 行目: %2: %3</translation>
    </message>
    <message>
        <source>Usage: verzano-cli COMMAND [OPTION]... ARGUMENT...
Creates folders from a list of relative paths, one per line, and builds such lists.

Commands:
  create [-p] [--dry-run] LIST DEST  one folder per non-empty line of LIST beneath DEST
  sort [--natural] LIST [-o OUT]     the non-empty lines in ascending order
  number (--before|--after) LIST [-o OUT]
                                     each non-empty line&apos;s number (0001, ...) joined to it
  join (--before|--after) TEXT LIST [-o OUT]
                                     TEXT joined to each non-empty line
  collect DIR [-o OUT]               the folders beneath DIR, relative to it, sorted
          [--max-depth N] [--no-hidden] [--exclude GLOB]...
  expand LIST [--max N] [-o OUT]     ranges and alternatives in braces as plain lines
  outline LIST [-o OUT]              an indented outline as one path per folder
  check LIST DEST                    what create would do with each line, making nothing
  undo [--list] [RUN]                take the last creation run (or run RUN) back

Lists are read as UTF-8, UTF-16 with a byte-order mark, or Shift-JIS (CP932); a LIST of
- is standard input. Results keep the list&apos;s encoding and line breaks, and go to
standard output, or to OUT (- is standard output too), which is replaced whole or not at
all. &apos;verzano-cli COMMAND --help&apos; describes a command.

      --encoding utf-8|utf-8-bom|shift-jis|utf-16le, --eol lf|crlf
                 the encoding and line breaks of a result
  -z, --null     lists of NUL-terminated names (find -print0) instead of lines
      --help     display this help and exit
      --version  output version information and exit

Exit status: 0 done, 1 some lines or folders failed, or a result the encoding cannot
hold, 2 bad arguments or a file that cannot be read or written.
</source>
        <translation>使い方: verzano-cli COMMAND [OPTION]... ARGUMENT...
相対パスを 1 行に 1 つ書いた一覧からフォルダを作成し、またその一覧を作ります。

コマンド:
  create [-p] [--dry-run] LIST DEST  LIST の空でない行ごとに DEST の下へフォルダを作成
  sort [--natural] LIST [-o OUT]     空でない行を昇順に並べ替え
  number (--before|--after) LIST [-o OUT]
                                     空でない各行にその行番号 (0001, ...) を結合
  join (--before|--after) TEXT LIST [-o OUT]
                                     空でない各行に TEXT を結合
  collect DIR [-o OUT]               DIR の下のフォルダを DIR からの相対パスで並べ替えて出力
          [--max-depth N] [--no-hidden] [--exclude GLOB]...
  expand LIST [--max N] [-o OUT]     {} で囲んだ範囲と選択肢を展開して行にする
  outline LIST [-o OUT]              字下げしたアウトラインをフォルダごとのパスにする
  check LIST DEST                    create が各行をどう扱うかを表示 (何も作成しない)
  undo [--list] [RUN]                最後の作成 (または作成 RUN) を取り消す

一覧は UTF-8、BOM 付き UTF-16、Shift-JIS (CP932) のどれでも読めます。LIST の - は
標準入力です。結果は一覧と同じ文字コードと改行で、標準出力か OUT に書きます (OUT の -
も標準出力です)。OUT は全体を書き終えてから置き換えるので、途中で失敗しても元のままです。
コマンドの説明は &apos;verzano-cli COMMAND --help&apos; で表示します。

      --encoding utf-8|utf-8-bom|shift-jis|utf-16le, --eol lf|crlf
                 結果の文字コードと改行
  -z, --null     一覧を行ではなく NUL 終端の名前 (find -print0) で読み書きする
      --help     この使い方を表示して終了
      --version  バージョン情報を表示して終了

終了ステータス: 0 完了、1 一部の行またはフォルダが失敗、または結果の文字コードで書けない
文字がある、2 引数の誤り、または読み書きできないファイル。
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli create [OPTION]... LIST DEST
Creates one folder, with any missing parents, for each non-empty line of LIST beneath the
folder DEST. &apos;/&apos; and &apos;\&apos; both separate levels; lines are used as typed, blanks included.
A line that would climb above DEST, or that holds a NUL character, is refused. A LIST of
- is standard input.

  -p, --parents  make DEST, with its parents, when it is missing
  -v, --verbose  name each folder made on standard output
      --dry-run  check the list and create nothing, as &apos;verzano-cli check&apos; does
  -z, --null     LIST holds NUL-terminated names (find -print0): a line break is part
                 of a name, and only &apos;/&apos; separates levels
      --help     display this help and exit
      --version  output version information and exit

Every line that could not be created is named on standard error, with its number and the
reason. The folders the run makes are written to a journal, so that &apos;verzano-cli undo&apos;
can take the run back. Ctrl+C, SIGTERM and SIGHUP stop the run after the current line.
Exit status: 0 all created, 1 some lines failed or were refused, 2 bad arguments, a LIST
that cannot be read or a DEST that cannot be used, 128+N stopped by signal N (130 Ctrl+C,
143 SIGTERM, 129 SIGHUP).
</source>
        <translation>使い方: verzano-cli create [OPTION]... LIST DEST
LIST の空でない行ごとに、フォルダ DEST の下へフォルダを 1 つ、足りない上位フォルダとともに
作成します。&apos;/&apos; と &apos;\&apos; はどちらも階層の区切りです。行は空白も含めて書かれたとおりに使います。
DEST より上を指す行と NUL 文字を含む行は拒否します。LIST の - は標準入力です。

  -p, --parents  DEST がなければ上位フォルダとともに作成
  -v, --verbose  作成したフォルダを 1 つずつ標準出力に書く
      --dry-run  一覧を確認するだけで何も作成しない (&apos;verzano-cli check&apos; と同じ)
  -z, --null     LIST は NUL 終端の名前 (find -print0): 改行も名前の一部で、階層の
                 区切りは &apos;/&apos; だけ
      --help     この使い方を表示して終了
      --version  バージョン情報を表示して終了

作成できなかった行はすべて、行番号と理由とともに標準エラー出力に書きます。作成したフォルダは
記録に残り、&apos;verzano-cli undo&apos; で取り消せます。Ctrl+C、SIGTERM、SIGHUP で現在の行のあとに
中止します。
終了ステータス: 0 すべて作成、1 一部の行が失敗または拒否、2 引数の誤り、読み込めない LIST、
または使えない DEST、128+N シグナル N で中止 (130 Ctrl+C、143 SIGTERM、129 SIGHUP)。
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli check [OPTION]... LIST DEST
Tells, for each non-empty line of LIST, what &apos;verzano-cli create LIST DEST&apos; would do with
it now, and creates nothing. One line per list line on standard output, five fields
separated by tabs:
  LINE      the line&apos;s number, counted from 1
  STATUS    new, exists (there already, or made by an earlier line) or refused
  REASON    why a line is refused: outside, file-in-the-way, no-access, invalid-name,
            system-error; - for the others
  WARNINGS  comma-separated, or -: windows-name (&lt;&gt;:&quot;|?*, a control character, a
            trailing dot or blank, CON, PRN, AUX, NUL, COM1-9, LPT1-9), windows-length (a
            name over 255 UTF-16 units, a path of 260 or more), blank-name, edge-blanks,
            duplicate:N (the same folder as line N), case:N (differs from line N&apos;s folder
            only in letter case), link (passes through a symbolic link), yen-sign (a
            yen sign, drawn like the separator \ in Japanese fonts), wave-dash (the
            wave dash U+301C, which looks like the fullwidth tilde and which Shift-JIS
            cannot hold), fullwidth-tilde (U+FF5E in a list that holds a wave dash too),
            not-shift-jis (a character Shift-JIS cannot hold, in a Shift-JIS list)
  NAME      the line as it is, which may hold tabs
Each problem is also told on standard error, then a summary with the number of folders
the run would make. A LIST of - is standard input.

  -z, --null LIST holds NUL-terminated names, as for create -z; each output record then
             ends with a NUL instead of a line break, so NAME may hold line breaks
  --help     display this help and exit
  --version  output version information and exit

Exit status: 0 every line is new or exists, 1 some lines would be refused, 2 bad
arguments, a LIST that cannot be read or a DEST that is no folder.
</source>
        <translation>使い方: verzano-cli check [OPTION]... LIST DEST
LIST の空でない各行を &apos;verzano-cli create LIST DEST&apos; が今どう扱うかを表示します。何も作成
しません。一覧の 1 行ごとに標準出力へ 1 行、タブ区切りの 5 つの欄を書きます:
  LINE      行番号 (1 から)
  STATUS    new、exists (すでにある、または前の行が作る)、refused
  REASON    拒否の理由: outside、file-in-the-way、no-access、invalid-name、
            system-error。ほかの行は -
  WARNINGS  コンマ区切り、なければ -: windows-name (&lt;&gt;:&quot;|?*、制御文字、末尾の
            ピリオドや空白、CON、PRN、AUX、NUL、COM1-9、LPT1-9)、windows-length (UTF-16 で
            255 を超える名前、260 以上のパス)、blank-name、edge-blanks、duplicate:N (N 行目と
            同じフォルダ)、case:N (N 行目のフォルダと大文字小文字だけが違う)、link (シンボ
            リックリンクを経由)、yen-sign (日本語のフォントでは区切りの \ と同じに見える円
            記号)、wave-dash (全角チルダと見分けにくく、Shift-JIS で保存できない波ダッシュ
            U+301C)、fullwidth-tilde (波ダッシュもある一覧の全角チルダ U+FF5E)、
            not-shift-jis (Shift-JIS の一覧で Shift-JIS にない文字)
  NAME      行そのもの (タブを含むことがあります)
問題は標準エラー出力にも書き、最後に作成されるフォルダの数などのまとめを書きます。LIST の
- は標準入力です。

  -z, --null LIST を create -z と同じく NUL 終端の名前として読み、出力の各レコードを
             改行ではなく NUL で終える (NAME は改行を含みうる)
  --help     この使い方を表示して終了
  --version  バージョン情報を表示して終了

終了ステータス: 0 すべての行が new か exists、1 拒否される行がある、2 引数の誤り、
読み込めない LIST、またはフォルダでない DEST。
</translation>
    </message>
    <message>
        <source>Usage: verzano-cli undo [OPTION]... [RUN]
Takes a creation run back: removes, deepest first, the folders that run made itself and
that are still there, empty and surely the same folders. Anything else stays and is
reported; a run counts as taken back once nothing of it is left. Without RUN, the newest
run not taken back yet that made folders. The journals of the last 50 runs, and of those
newer than 90 days, are kept in the user&apos;s state folder ($XDG_STATE_HOME/verzano).

      --list     list the runs, one a line: RUN, start time, folders made, how the run
                 ended (done, stopped, cut) with &apos;,undone&apos; once taken back, destination
                 (with %, tab, CR and LF written as %25, %09, %0D, %0A)
      --help     display this help and exit
      --version  output version information and exit

Exit status: 0 every folder of the run is gone, 1 some were kept, the destination is gone
or moved, or there is no run to take back, 2 bad arguments or an unknown RUN.
</source>
        <translation>使い方: verzano-cli undo [OPTION]... [RUN]
作成を取り消します。その作成が自分で作ったフォルダのうち、今も空で確かに同じフォルダである
ものを深い方から削除します。それ以外はすべて残し、その旨を表示します。何も残らなくなった作成を
取り消し済みとします。RUN がなければ、フォルダを作った作成のうちまだ取り消していない最新のもの
です。最近の 50 回分と 90 日以内の作成の記録を、ユーザーの状態フォルダ ($XDG_STATE_HOME/verzano)
に置きます。

      --list     作成を 1 行に 1 つ表示: RUN、開始時刻、作ったフォルダ数、終わり方 (done、
                 stopped、cut。取り消し後は &apos;,undone&apos; つき)、作成先 (%、タブ、CR、LF は
                 %25、%09、%0D、%0A と書きます)
      --help     この使い方を表示して終了
      --version  バージョン情報を表示して終了

終了ステータス: 0 その作成のフォルダがすべてなくなった、1 残ったフォルダがある、作成先が
なくなったか移動された、または取り消せる作成がない、2 引数の誤り、または知らない RUN。
</translation>
    </message>
    <message>
        <source>invalid run number %1</source>
        <translation>実行番号 %1 が正しくありません</translation>
    </message>
    <message>
        <source>no run %1 in %2</source>
        <translation>%2 に実行 %1 はありません</translation>
    </message>
    <message>
        <source>no run to take back</source>
        <translation>取り消せる実行がありません</translation>
    </message>
    <message>
        <source>option %1 requires a non-empty argument</source>
        <translation>オプション %1 には空でない引数が必要です</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1 が空です</translation>
    </message>
    <message>
        <source>the expansion gives more than %1 lines, too many to make</source>
        <translation>展開すると %1 行を超え、多すぎるため作れません</translation>
    </message>
    <message>
        <source>the expansion takes more than %1 bytes (%2 MiB), too many to make</source>
        <translation>展開すると %1 バイト (%2 MiB) を超え、多すぎるため作れません</translation>
    </message>
    <message>
        <source>created folder %1</source>
        <translation>フォルダ %1 を作成しました</translation>
    </message>
    <message>
        <source>-z writes names as the bytes they are; %1 does not go with it</source>
        <translation>-z は名前をバイト列のまま書くため、%1 とは併用できません</translation>
    </message>
    <message>
        <source>name %1 of %2 is not UTF-8 text: %3</source>
        <translation>%2 の %1 番目の名前が UTF-8 のテキストではありません: %3</translation>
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
    <message>
        <source>Folders whose names a list cannot hold, left out with the folders beneath them: %1</source>
        <translation>名前をそのまま一覧に書けないフォルダが %1 件あります。その下のフォルダとともに一覧から除きました。</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>既存</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>不可</translation>
    </message>
    <message>
        <source>a name Windows cannot hold</source>
        <translation>Windows で使えない名前です</translation>
    </message>
    <message>
        <source>a name or path too long for Windows</source>
        <translation>Windows には長すぎる名前かパスです</translation>
    </message>
    <message>
        <source>a name made only of blanks</source>
        <translation>空白だけの名前です</translation>
    </message>
    <message>
        <source>blanks at the start or end of a name</source>
        <translation>名前の前後に空白があります</translation>
    </message>
    <message>
        <source>the same folder as line %1</source>
        <translation>%1 行目と同じフォルダです</translation>
    </message>
    <message>
        <source>differs only in letter case from line %1</source>
        <translation>%1 行目と大文字小文字だけが違います</translation>
    </message>
    <message>
        <source>passes through a symbolic link to %1</source>
        <translation>シンボリックリンクを経由します (実際の場所: %1)</translation>
    </message>
    <message>
        <source>holds the yen sign ¥ (U+00A5), which Japanese fonts draw like the level separator \</source>
        <translation>円記号 ¥ (U+00A5) を含みます。日本語のフォントでは区切りの \ と同じに見えます</translation>
    </message>
    <message>
        <source>holds the wave dash 〜 (U+301C), which looks like the fullwidth tilde ～ (U+FF5E) and which Shift-JIS cannot hold</source>
        <translation>波ダッシュ 〜 (U+301C) を含みます。全角チルダ ～ (U+FF5E) と見分けにくく、Shift-JIS では保存できません</translation>
    </message>
    <message>
        <source>holds the fullwidth tilde ～ (U+FF5E), which looks like the wave dash 〜 (U+301C) that other lines hold</source>
        <translation>全角チルダ ～ (U+FF5E) を含みます。ほかの行にある波ダッシュ 〜 (U+301C) と見分けにくい文字です</translation>
    </message>
    <message>
        <source>holds a character Shift-JIS cannot hold, in a list read as Shift-JIS</source>
        <translation>Shift-JIS で読んだ一覧に、Shift-JIS で保存できない文字があります</translation>
    </message>
    <message>
        <source>%1 new, %2 existing, %3 refused, %4 with warnings; the run would make %5 folders</source>
        <translation>新規 %1、既存 %2、不可 %3、警告あり %4。作成されるフォルダは %5 個です</translation>
    </message>
    <message>
        <source>The run&apos;s journal could not be written (%1): it cannot be fully taken back.</source>
        <translation>作成の記録を書き込めませんでした (%1)。この作成は完全には取り消せません。</translation>
    </message>
    <message>
        <source>Stopped: %1 lines were not processed.</source>
        <translation>中止しました。%1 行は処理されていません。</translation>
    </message>
    <message>
        <source>Run %1 (%2) in %3:</source>
        <translation>作成 %1 (%2、作成先 %3):</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>削除したフォルダはありません。</translation>
    </message>
    <message>
        <source>%1 folders removed</source>
        <translation>%1 個のフォルダを削除しました</translation>
    </message>
    <message>
        <source>%1 folders kept: not empty</source>
        <translation>%1 個のフォルダを残しました: 空ではありません</translation>
    </message>
    <message>
        <source>%1 folders kept: replaced since the run</source>
        <translation>%1 個のフォルダを残しました: 作成後に置き換えられています</translation>
    </message>
    <message>
        <source>%1 folders were gone already</source>
        <translation>%1 個のフォルダはすでにありません</translation>
    </message>
    <message>
        <source>%1 folders could not be removed</source>
        <translation>%1 個のフォルダを削除できませんでした</translation>
    </message>
    <message>
        <source>The destination is gone or was moved: nothing was removed.</source>
        <translation>作成先フォルダがなくなったか、移動されました: 何も削除していません。</translation>
    </message>
    <message>
        <source>%1 folders kept: the file system cannot tell them from folders made since</source>
        <translation>%1 個のフォルダを残しました: ファイルシステムが後から作られたフォルダと区別できません</translation>
    </message>
</context>
<context>
    <name>verzano</name>
    <message>
        <source>cannot open a window: no graphical display could be reached (DISPLAY, WAYLAND_DISPLAY); verzano-cli does the same work on the command line</source>
        <translation>ウィンドウを開けません: グラフィカルなディスプレイに接続できません (DISPLAY、WAYLAND_DISPLAY)。コマンドラインでは verzano-cli で同じ作業ができます</translation>
    </message>
    <message>
        <source>Usage: verzano [OPTION]... [LIST.txt]...
Opens the window of Verzano, which creates many folders at once from a list of
relative paths, one per line. Each LIST whose name ends in .txt (in any case) is
loaded in order; the last one stays in the editor. Lists are read as UTF-8,
UTF-16 with a byte-order mark, or Shift-JIS (CP932), and saved the same way.

      --help     display this help and exit
      --version  output version information and exit

The window speaks Japanese and needs a graphical display. F1 opens the user
guide, Readme.txt, beside the program or with its installed documentation.
&apos;verzano-cli&apos; does the same work without a window.
</source>
        <translation>使い方: verzano [OPTION]... [LIST.txt]...
Verzano のウィンドウを開きます。Verzano は、相対パスを 1 行に 1 つ書いたリストから
たくさんのフォルダを一度に作ります。名前が .txt (大文字小文字を問わない) で終わる LIST を
順に読み込み、最後のものが編集欄に残ります。リストは UTF-8、BOM 付き UTF-16、
Shift-JIS (CP932) のどれでも読め、読んだときと同じ形で保存します。

      --help     この使い方を表示して終了
      --version  バージョン情報を表示して終了

ウィンドウは日本語で、グラフィカルなディスプレイが必要です。F1 でユーザーズガイド
Readme.txt (プログラムと同じフォルダか、インストールされた文書のフォルダ) を開きます。
&apos;verzano-cli&apos; はウィンドウなしで同じ作業をします。
</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Creating %1 / %2 lines (Esc stops)</source>
        <translation>作成中 %1 / %2 行 (Esc で中止)</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: the desktop has no program for it (xdg-open of xdg-utils).</source>
        <translation>フォルダ %1 を開けませんでした。デスクトップにこれを開くプログラムがありません (xdg-utils の xdg-open)。</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: the desktop has no program for it (xdg-open of xdg-utils).</source>
        <translation>ユーザーズガイド %1 を開けませんでした。デスクトップにこれを開くプログラムがありません (xdg-utils の xdg-open)。</translation>
    </message>
</context>
</TS>
