<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>App</name>
    <message>
        <source>关于 Tavrel(&amp;A)...</source>
        <translation>&amp;About Tavrel...</translation>
    </message>
    <message>
        <source>时程播放器使用工具</source>
        <translation>Schedule Player Tool</translation>
    </message>
    <message>
        <source>一般时程设置</source>
        <translation>General Schedule</translation>
    </message>
    <message>
        <source>特殊时程设置</source>
        <translation>Special Schedule</translation>
    </message>
    <message>
        <source>特殊日期设置</source>
        <translation>Special Dates</translation>
    </message>
    <message>
        <source>全卡总览</source>
        <translation>Card Overview</translation>
    </message>
    <message>
        <source>内存不足，这次操作没有完成。</source>
        <translation>Out of memory: this was not finished.</translation>
    </message>
    <message>
        <source>发生了意外的错误，这次操作没有完成：%1</source>
        <translation>An unexpected error stopped this before it was finished: %1</translation>
    </message>
    <message>
        <source>信息提示框</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>关于 Tavrel</source>
        <translation>About Tavrel</translation>
    </message>
    <message>
        <source>%1
版本 %2

编辑时程播放器从 SD 卡读取的一般时程、特殊时程和特殊日期。</source>
        <translation>%1
Version %2

Edits the general schedule, the special schedule and the special dates that the schedule player reads from its SD card.</translation>
    </message>
    <message>
        <source>请选择文件夹：</source>
        <translation>Choose a folder:</translation>
    </message>
    <message>
        <source>选择音乐文件</source>
        <translation>Choose Music Files</translation>
    </message>
    <message>
        <source>音乐文件 (*.MP3 *.WMA *.WAV *.AAC *.OGG *.APE *.FLA)</source>
        <translation>Music files (*.MP3 *.WMA *.WAV *.AAC *.OGG *.APE *.FLA)</translation>
    </message>
    <message>
        <source>批量编辑</source>
        <translation>Bulk Edit</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>作息方案</source>
        <translation>School Plan</translation>
    </message>
</context>
<context>
    <name>Bulk</name>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>复制行</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>平移...</source>
        <translation>Shift...</translation>
    </message>
    <message>
        <source>批量设置...</source>
        <translation>Set...</translation>
    </message>
    <message>
        <source>由作息表生成...</source>
        <translation>From timetable...</translation>
    </message>
    <message>
        <source>复制到程序...</source>
        <translation>Copy to...</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>特殊 · %1</source>
        <translation>Special · %1</translation>
    </message>
    <message>
        <source>普通 · %1</source>
        <translation>General · %1</translation>
    </message>
    <message>
        <source>%1 有未保存的修改。要保存吗？</source>
        <translation>%1 has changes that are not saved. Save them?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>分区</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>频道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>媒体</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>播放方式</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>循环方式</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>音乐文件</source>
        <translation>Music files</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>添加...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>批量设置</source>
        <translation>Set Fields</translation>
    </message>
    <message>
        <source>预备铃</source>
        <translation>Preparatory bell</translation>
    </message>
    <message>
        <source>上课铃</source>
        <translation>Start bell</translation>
    </message>
    <message>
        <source>下课铃</source>
        <translation>End bell</translation>
    </message>
    <message>
        <source>卡文件夹：</source>
        <translation>Card:</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>程序：</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>%1 已损坏，不能在表格中编辑。请在全卡总览中查看检查结果。</source>
        <translation>%1 is damaged and cannot be edited in the table. See the findings on the Card Overview.</translation>
    </message>
    <message>
        <source>请打开卡文件夹</source>
        <translation>Open a card folder</translation>
    </message>
    <message>
        <source>%1：%2 个定时，有未保存的修改</source>
        <translation>%1: %2 timers, with changes not saved</translation>
    </message>
    <message>
        <source>%1：%2 个定时</source>
        <translation>%1: %2 timers</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>由作息表生成</source>
        <translation>From Timetable</translation>
    </message>
    <message>
        <source>复制到程序</source>
        <translation>Copy to Program</translation>
    </message>
    <message>
        <source>粘贴的内容有误，没有加入任何定时：</source>
        <translation>The pasted text has mistakes; no timer was added:</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>检查发现错误（见下方列表）。仍要保存吗？</source>
        <translation>The check found errors (listed below). Save anyway?</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>In order</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>全部一起</source>
        <translation>All once</translation>
    </message>
    <message>
        <source>全部循环</source>
        <translation>Loop all</translation>
    </message>
    <message>
        <source>分区%1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>电源1</source>
        <translation>Power 1</translation>
    </message>
    <message>
        <source>电源2</source>
        <translation>Power 2</translation>
    </message>
    <message>
        <source>电源3</source>
        <translation>Power 3</translation>
    </message>
    <message>
        <source>外扩电源</source>
        <translation>Extension power</translation>
    </message>
    <message>
        <source>保持电源</source>
        <translation>Hold power</translation>
    </message>
    <message>
        <source> 分钟</source>
        <translation> min</translation>
    </message>
    <message>
        <source>开始和结束时间移动（负数为提前）：</source>
        <translation>Move start and end by (negative: earlier):</translation>
    </message>
    <message>
        <source>按播放顺序：</source>
        <translation>In play order:</translation>
    </message>
    <message>
        <source>把选中的行复制到：</source>
        <translation>Copy the chosen rows to:</translation>
    </message>
    <message>
        <source>作息表（每行：名称, 开始, 结束，如“第一节, 08:00, 08:45”）：</source>
        <translation>Timetable (one period a line: name, start, end, as in “Period 1, 08:00, 08:45”):</translation>
    </message>
    <message>
        <source>载入文件...</source>
        <translation>Load file...</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>响这种铃</source>
        <translation>Ring this bell</translation>
    </message>
    <message>
        <source>提前分钟：</source>
        <translation>Minutes before:</translation>
    </message>
    <message>
        <source>响铃秒数：</source>
        <translation>Seconds:</translation>
    </message>
    <message>
        <source>音乐文件：</source>
        <translation>Music files:</translation>
    </message>
    <message>
        <source>分区：</source>
        <translation>Zones:</translation>
    </message>
    <message>
        <source>星期：</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>媒体：</source>
        <translation>Medium:</translation>
    </message>
    <message>
        <source>载入作息表</source>
        <translation>Load Timetable</translation>
    </message>
    <message>
        <source>作息表 (*.csv *.txt)</source>
        <translation>Timetables (*.csv *.txt)</translation>
    </message>
    <message>
        <source>第 %1 行（%2）</source>
        <translation>row %1 (%2)</translation>
    </message>
    <message>
        <source>选中的定时前后 10 分钟内还有没选中的定时：%1。也一起平移吗？</source>
        <translation>Within 10 minutes of the chosen timers there are timers not chosen: %1. Shift them as well?</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”不是时间，没有改动。请按 07:20、07:20:00 或 0720 这样输入。</source>
        <translation>“%1” is not a time; nothing was changed. Type it as 07:20, 07:20:00 or 0720.</translation>
    </message>
</context>
<context>
    <name>CardTool</name>
    <message>
        <source>节假日日历：.ics 文件或 JSON 数据集，或用“%1”表示 --year 那一年内置的日期（%2；同名的文件写成 ./%1）。</source>
        <translation>The holiday calendar: an .ics file or a JSON dataset, or &quot;%1&quot; for the days built in for --year (%2; a file of that name as ./%1).</translation>
    </message>
    <message>
        <source>从日历中取这一年的日期。</source>
        <translation>The year whose days are taken from the calendar.</translation>
    </message>
    <message>
        <source>放假日期的列表：1 到 6（SDATE01 ... SDATE06）。</source>
        <translation>The date list of the days off: 1 to 6 (SDATE01 ... SDATE06).</translation>
    </message>
    <message>
        <source>调休上班日期的列表，不同于 --off；不给时不放入调休上班日。</source>
        <translation>The date list of the make-up workdays (调休上班), another than --off; without it they are left out.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>note</translation>
    </message>
    <message>
        <source> 定时 %1</source>
        <translation> timer %1</translation>
    </message>
    <message>
        <source> 和定时 %1</source>
        <translation> and timer %1</translation>
    </message>
    <message>
        <source> 和 %1</source>
        <translation> and %1</translation>
    </message>
    <message>
        <source>找出 FOLDER 中的卡上的错误。</source>
        <translation>Find the mistakes on the card in FOLDER.</translation>
    </message>
    <message>
        <source>卡的文件夹。</source>
        <translation>The card&apos;s folder.</translation>
    </message>
    <message>
        <source>以 JSON 数组输出发现的问题。</source>
        <translation>Print the findings as a JSON array.</translation>
    </message>
    <message>
        <source>用法</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>必填</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>需要</source>
        <translation>Needs</translation>
    </message>
    <message>
        <source>不能与之同用</source>
        <translation>Excludes</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>INT</translation>
    </message>
    <message>
        <source>用 --help 查看用法。</source>
        <translation>Run with --help for more information.</translation>
    </message>
    <message>
        <source>没有“%1”这个命令。命令有：</source>
        <translation>There is no command &quot;%1&quot;. The commands are:</translation>
    </message>
    <message>
        <source>处理时程播放器 SD 卡文件夹中的文件。</source>
        <translation>Works on the files of a schedule player&apos;s SD card folder.</translation>
    </message>
    <message>
        <source>显示这段帮助并退出。</source>
        <translation>Print this help message and exit.</translation>
    </message>
    <message>
        <source>显示版本号并退出。</source>
        <translation>Print the version and exit.</translation>
    </message>
    <message>
        <source>可用的选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>说哪种语言：zh（中文）或 en（英文）；不给时按区域设置。</source>
        <translation>The language to speak: zh (Chinese) or en (English); without it, the locale&apos;s.</translation>
    </message>
    <message>
        <source>可用的命令</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>说出两张卡的不同之处，每张卡是一个文件夹或导出的文档。</source>
        <translation>Say what differs between two cards, each a folder or an exported document.</translation>
    </message>
    <message>
        <source>第一张卡：文件夹或 JSON 文档。</source>
        <translation>The first card: a folder or a JSON document.</translation>
    </message>
    <message>
        <source>第二张卡：文件夹或 JSON 文档。</source>
        <translation>The second card: a folder or a JSON document.</translation>
    </message>
    <message>
        <source>把 FOLDER 中的卡写成一个 JSON 文档。</source>
        <translation>Write the card in FOLDER as one JSON document.</translation>
    </message>
    <message>
        <source>把文档写入这个文件，而不是标准输出。</source>
        <translation>Write the document into this file, not to stdout.</translation>
    </message>
    <message>
        <source>把 FOLDER 中 PROGRAM 的定时设为课表的铃声。</source>
        <translation>Make the timers of PROGRAM in FOLDER the bells of a school timetable.</translation>
    </message>
    <message>
        <source>程序：SCH01 ... SCH04、SPSCH01 ... SPSCH06（可带 .DAT，大小写均可）。</source>
        <translation>The program: SCH01 ... SCH04, SPSCH01 ... SPSCH06 (.DAT and any case allowed).</translation>
    </message>
    <message>
        <source>课表：每行一节课，“名称, HH:MM, HH:MM”（开始、结束），以逗号或制表符分隔。</source>
        <translation>The timetable: one period a line, &quot;name, HH:MM, HH:MM&quot; (start, end), comma or tab separated.</translation>
    </message>
    <message>
        <source>铃声规则，一个 JSON 文档：预备铃、上课铃和下课铃播放什么、在哪里、何时播放。</source>
        <translation>The bell rules, a JSON document: what the preparatory, start and end bells play, where, and when.</translation>
    </message>
    <message>
        <source>把铃声加在程序原有定时之后，而不是取代它们。</source>
        <translation>Add the bells after the program&apos;s timers, rather than in their place.</translation>
    </message>
    <message>
        <source>只说出会改变什么，不写入任何东西。</source>
        <translation>Say what would change, and write nothing.</translation>
    </message>
    <message>
        <source>列出本机保存的 FOLDER 中卡的写入记录，最新的在前。</source>
        <translation>List the writes kept on this computer of the card in FOLDER, newest first.</translation>
    </message>
    <message>
        <source>以 JSON 数组输出记录。</source>
        <translation>Print the entries as a JSON array.</translation>
    </message>
    <message>
        <source>说出这个编号的记录改变了什么。</source>
        <translation>Say what the entry with this id changed.</translation>
    </message>
    <message>
        <source>把一年的放假日和调休上班日从节假日日历放入 FOLDER 的日期列表。</source>
        <translation>Put a year&apos;s days off, and its make-up workdays, from a holiday calendar into the date lists of FOLDER.</translation>
    </message>
    <message>
        <source>把 JSON 文档 FILE 描述的卡写入 FOLDER。</source>
        <translation>Write the card that the JSON document FILE describes into FOLDER.</translation>
    </message>
    <message>
        <source>作息方案文件（JSON，见 docs/plan.md）。</source>
        <translation>The school plan file (JSON, see docs/plan.md).</translation>
    </message>
    <message>
        <source>把一所学校一整年的作息方案编译到卡上：check、days、write、from-card。</source>
        <translation>Compile a school&apos;s whole year, one plan, onto the card: check, days, write, from-card.</translation>
    </message>
    <message>
        <source>把 FOLDER 中的卡写成作息方案（JSON，打印出来），作为手工做的卡的起点：编译后每天响的和卡上一样。</source>
        <translation>Print the card in FOLDER as a plan (JSON), a start for a card made by hand: compiled, it rings what the card rings on every day.</translation>
    </message>
    <message>
        <source>方案的年份（默认今年）：日期表不带年份。</source>
        <translation>The plan&apos;s year (this year by default): date lists have no year.</translation>
    </message>
    <message>
        <source>写成方案的普通程序（默认 SCH01）。</source>
        <translation>The general program the plan is made of (SCH01 by default).</translation>
    </message>
    <message>
        <source>检查方案：错误、各种日子各有几天、将使用的程序和日期表。</source>
        <translation>Check the plan: its mistakes, the kinds of day and how many days each, the programs and lists it uses.</translation>
    </message>
    <message>
        <source>说出方案那一年每一天响什么。</source>
        <translation>Say what rings on each day of the plan&apos;s year.</translation>
    </message>
    <message>
        <source>只说这个月（1 到 12）。</source>
        <translation>Only this month (1 to 12).</translation>
    </message>
    <message>
        <source>把方案编译后写入 FOLDER：先说出改动，再全部写入或全不写。</source>
        <translation>Compile the plan and write it into FOLDER: the changes first, then all files or none.</translation>
    </message>
    <message>
        <source>文档，即 export 写出的那种。</source>
        <translation>The document, as export writes it.</translation>
    </message>
    <message>
        <source>把 FOLDER 中卡的一个文件恢复成写入 ENTRY 之前的样子，或把整张卡恢复成某一时刻的样子。</source>
        <translation>Put a file of the card in FOLDER back as it was before the write ENTRY, or the whole card as it was at a moment.</translation>
    </message>
    <message>
        <source>历史记录的编号（见 history）：它的文件恢复成那次写入之前的内容。</source>
        <translation>The id of a history entry (see history): its file goes back to what it held before that write.</translation>
    </message>
    <message>
        <source>历史记录中的每个文件都恢复成这一时刻的内容（2026-12-11T08:00，除非以 Z 或 +08:00 结尾，否则为本地时间）。</source>
        <translation>Every file the history knows back to what it held at this moment (2026-12-11T08:00, local time unless it ends in Z or +08:00).</translation>
    </message>
    <message>
        <source>把 FOLDER 中 PROGRAM 里开始时间在某个范围内的定时移动若干分钟，开始和结束时间一起移动。</source>
        <translation>Move the timers of PROGRAM in FOLDER whose start lies in a range by a number of minutes, start and end alike.</translation>
    </message>
    <message>
        <source>移动多少：推后的分钟数，为负数时提前。</source>
        <translation>How far: minutes later, or earlier when negative.</translation>
    </message>
    <message>
        <source>只移动在这个时间（HH:MM）或之后开始的定时；不给时从 00:00 起。</source>
        <translation>Only timers starting at this time (HH:MM) or later; without it, from 00:00.</translation>
    </message>
    <message>
        <source>只移动在这个时间或之前开始的定时，含这一整分钟（HH:MM 即到 HH:MM:59 为止）；不给时到 23:59:59。</source>
        <translation>Only timers starting at this time or earlier, its whole minute (HH:MM: up to HH:MM:59); without it, to 23:59:59.</translation>
    </message>
    <message>
        <source>按人读的方式显示 FOLDER 中的卡。</source>
        <translation>Show the card in FOLDER as a person reads it.</translation>
    </message>
    <message>
        <source>只显示这个文件：SCH01 ... SPSCH06、SDATE01 ... SDATE06（可带 .DAT，大小写均可）。</source>
        <translation>Only this file: SCH01 ... SPSCH06, SDATE01 ... SDATE06 (.DAT and any case allowed).</translation>
    </message>
    <message>
        <source>卡上没有发现问题。</source>
        <translation>No findings on the card.</translation>
    </message>
    <message>
        <source>没有给出命令。</source>
        <translation>No command given.</translation>
    </message>
    <message>
        <source>缺少 %1。</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>多出了这些参数：%1</source>
        <translation>These arguments were not expected: %1</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是所需的形式。</source>
        <translation>The value “%2” is not valid for %1.</translation>
    </message>
    <message>
        <source>%2 的值“%1”不是所需的形式。</source>
        <translation>The value “%1” is not valid for %2.</translation>
    </message>
    <message>
        <source>%1 只能是 %3 之一，不能是“%2”。</source>
        <translation>%1 takes one of %3, not “%2”.</translation>
    </message>
    <message>
        <source>%1 后面缺少它的值。</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>%1 后面的值的个数不对。</source>
        <translation>%1 has the wrong number of values.</translation>
    </message>
    <message>
        <source>%1 后面不能带值。</source>
        <translation>%1 takes no value.</translation>
    </message>
    <message>
        <source>%1 要和 %2 一起用。</source>
        <translation>%1 needs %2.</translation>
    </message>
    <message>
        <source>%1 不能和 %2 一起用。</source>
        <translation>%1 cannot be used with %2.</translation>
    </message>
    <message>
        <source>命令行有误：%1</source>
        <translation>The command line is wrong: %1</translation>
    </message>
    <message>
        <source>检查发现错误时也写入（默认不写入）。</source>
        <translation>Write even when the check finds errors (by default nothing is written then).</translation>
    </message>
    <message>
        <source>只添加列表中缺少的当年日期，不删除任何日期。</source>
        <translation>Only add the year&apos;s days missing from the lists; take nothing away.</translation>
    </message>
    <message>
        <source>允许删除列表中不在当年日历上的日期（以 - 开头的行）。</source>
        <translation>Let the import take away the dates of the lists that are not in the year&apos;s calendar (the lines starting with -).</translation>
    </message>
    <message>
        <source>放假日静音：放假日期表对应的特殊程序没有文件时，写入一个没有定时的程序文件。</source>
        <translation>Silent days off: when the days-off list&apos;s special program has no file, write it as a program file without timers.</translation>
    </message>
    <message>
        <source>把离范围不到 10 分钟的定时（如一节课的预备铃）也一起移动。</source>
        <translation>Also move the timers less than 10 minutes outside the range (a lesson&apos;s preparatory bell, say).</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>音乐定时</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>收音定时</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>电源定时</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>In order</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>全部一起</source>
        <translation>All once</translation>
    </message>
    <message>
        <source>全部循环</source>
        <translation>Loop all</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>电源1</source>
        <translation>Power 1</translation>
    </message>
    <message>
        <source>电源2</source>
        <translation>Power 2</translation>
    </message>
    <message>
        <source>电源3</source>
        <translation>Power 3</translation>
    </message>
    <message>
        <source>外扩电源</source>
        <translation>Extension power</translation>
    </message>
    <message>
        <source>保持电源</source>
        <translation>Hold power</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>外置SD卡</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>节目序号</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>定时模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>分区</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>收音机频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>播放设置</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>循环模式</source>
        <translation>Loop mode</translation>
    </message>
    <message>
        <source>音乐文件</source>
        <translation>Music file</translation>
    </message>
    <message>
        <source>保留字节</source>
        <translation>Reserved bytes</translation>
    </message>
    <message>
        <source>文件头的程序号</source>
        <translation>Program number in the header</translation>
    </message>
    <message>
        <source>文件头的空闲索引</source>
        <translation>Unused index slots in the header</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>原始值</source>
        <translation>raw value</translation>
    </message>
    <message>
        <source>个定时</source>
        <translation> timers</translation>
    </message>
    <message>
        <source>个日期</source>
        <translation> dates</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>文档中没有这个文件。</source>
        <translation>The document does not name this file.</translation>
    </message>
    <message>
        <source>无法读取：</source>
        <translation>Cannot be read: </translation>
    </message>
    <message>
        <source>只在第一个中：</source>
        <translation>Only in the first: </translation>
    </message>
    <message>
        <source>只在第二个中：</source>
        <translation>Only in the second: </translation>
    </message>
    <message>
        <source>第一个：</source>
        <translation>First: </translation>
    </message>
    <message>
        <source>第二个：</source>
        <translation>Second: </translation>
    </message>
    <message>
        <source>第二个中为</source>
        <translation>in the second:</translation>
    </message>
    <message>
        <source>移到</source>
        <translation>moved to</translation>
    </message>
    <message>
        <source>日期的顺序不同</source>
        <translation>the dates are in another order</translation>
    </message>
    <message>
        <source>已写入。</source>
        <translation>Written.</translation>
    </message>
    <message>
        <source>将写入（未写）。</source>
        <translation>Would be written (not written).</translation>
    </message>
    <message>
        <source>内容相同，未写。</source>
        <translation>Same content, not written.</translation>
    </message>
    <message>
        <source>文档中为不存在，卡上的文件保持原样。</source>
        <translation>Absent in the document; the file on the card stays as it is.</translation>
    </message>
    <message>
        <source>文档中为无法读取，卡上的文件保持原样。</source>
        <translation>Unreadable in the document; the file on the card stays as it is.</translation>
    </message>
    <message>
        <source>有文件无法写入，什么都没有写。</source>
        <translation>A file could not be written; nothing was written.</translation>
    </message>
    <message>
        <source>已写入，但因后面的文件无法写入，又改回了原来的内容。</source>
        <translation>Written, then given its old content back because a later file could not be written.</translation>
    </message>
    <message>
        <source>不是有效的JSON。</source>
        <translation>Not valid JSON.</translation>
    </message>
    <message>
        <source>不是本工具的卡文档，或版本不对。</source>
        <translation>Not a card document of this tool, or of another version.</translation>
    </message>
    <message>
        <source>未知的字段。</source>
        <translation>Unknown field.</translation>
    </message>
    <message>
        <source>缺少必需的字段。</source>
        <translation>A required field is missing.</translation>
    </message>
    <message>
        <source>值的类型不对。</source>
        <translation>The value has the wrong type.</translation>
    </message>
    <message>
        <source>值超出了范围。</source>
        <translation>The value is out of range.</translation>
    </message>
    <message>
        <source>一个程序最多只能有512个定时。</source>
        <translation>A program can hold at most 512 timers.</translation>
    </message>
    <message>
        <source>这些定时写成文件将超过 4294967295 字节，程序文件的索引记录不了。</source>
        <translation>These timers would make a file larger than 4294967295 bytes, more than a program file&apos;s index can address.</translation>
    </message>
    <message>
        <source>一个定时最多只能有65535个音乐文件。</source>
        <translation>A timer can have at most 65535 music files.</translation>
    </message>
    <message>
        <source>音乐文件名太长。</source>
        <translation>A music file name is too long.</translation>
    </message>
    <message>
        <source>一个日期表最多只能有365个日期。</source>
        <translation>A date list can hold at most 365 dates.</translation>
    </message>
    <message>
        <source>同一个值出现了不止一次。</source>
        <translation>The same value appears more than once.</translation>
    </message>
    <message>
        <source>同一个对象中同一个字段出现了不止一次。</source>
        <translation>The same field appears more than once in one object.</translation>
    </message>
    <message>
        <source>文档太大：导入最多读取 %1 字节的文档。</source>
        <translation>The document is too large: import reads documents of at most %1 bytes.</translation>
    </message>
    <message>
        <source>这张卡的文档将超过 %1 字节，导入读不了这么大的文档，所以什么都没有导出。</source>
        <translation>The card&apos;s document would be larger than %1 bytes, more than import reads, so nothing was exported.</translation>
    </message>
    <message>
        <source>文件太大，无法比较：它的文档将超过 %1 字节。</source>
        <translation>The file is too large to compare: its document would be larger than %1 bytes.</translation>
    </message>
    <message>
        <source>内存不足，没有完成。</source>
        <translation>Out of memory; not finished.</translation>
    </message>
    <message>
        <source>意外的错误，没有完成：</source>
        <translation>Unexpected error; not finished: </translation>
    </message>
    <message>
        <source>%1 不是一个程序。程序的名字（可带 .DAT，不分大小写）：</source>
        <translation>%1 is not a program. The programs (.DAT and any case allowed):</translation>
    </message>
    <message>
        <source>什么都没有写。</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>定时没有变化，什么都没有写。</source>
        <translation>The timers stay as they are; nothing was written.</translation>
    </message>
    <message>
        <source>试运行：以上是将要做的修改，什么都没有写。</source>
        <translation>Dry run: the changes above would be made; nothing was written.</translation>
    </message>
    <message>
        <source>没有开始时间在这个范围内的定时，什么都没有写。</source>
        <translation>No timer starts in this range; nothing was written.</translation>
    </message>
    <message>
        <source>范围的开始晚于结束。</source>
        <translation>The range starts after it ends.</translation>
    </message>
    <message>
        <source>这些课的铃声将早于 00:00:00，什么都没有写：%1</source>
        <translation>The bells of these periods would ring before 00:00:00; nothing was written: %1</translation>
    </message>
    <message>
        <source>这些课的铃声将晚于 23:59:59，什么都没有写：%1</source>
        <translation>The bells of these periods would ring after 23:59:59; nothing was written: %1</translation>
    </message>
    <message>
        <source>（第 %1 行）</source>
        <translation> (line %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>文件太大：最多读取 %1 字节。</source>
        <translation>The file is too large: at most %1 bytes are read.</translation>
    </message>
    <message>
        <source>删除：</source>
        <translation>Removed: </translation>
    </message>
    <message>
        <source>新增：</source>
        <translation>Added: </translation>
    </message>
    <message>
        <source>写入前：</source>
        <translation>Before: </translation>
    </message>
    <message>
        <source>写入后：</source>
        <translation>After: </translation>
    </message>
    <message>
        <source>写入后为</source>
        <translation>after the write:</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>%1 不是卡上的文件。文件的名字（可带 .DAT，不分大小写）：</source>
        <translation>%1 is not a file of the card. The files&apos; names (.DAT and any case allowed):</translation>
    </message>
    <message>
        <source>时间应写成 HH:MM:SS，在 00:00:00 到 23:59:59 之间。</source>
        <translation>A time is written HH:MM:SS, from 00:00:00 to 23:59:59.</translation>
    </message>
    <message>
        <source>星期应写成 sun、mon、tue、wed、thu、fri、sat 之一。</source>
        <translation>A weekday is one of sun, mon, tue, wed, thu, fri, sat.</translation>
    </message>
    <message>
        <source>日期应写成 MM-DD，而且是日历上有的一天。</source>
        <translation>A date is written MM-DD and is a day of the calendar.</translation>
    </message>
    <message>
        <source>分区应是 1 到 16 之间的数。</source>
        <translation>A zone is a number from 1 to 16.</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>这次导入会从日期表中删除不在日历上的日期（以 - 开头的行），什么都没有写。确实要删除，请加 --replace；只添加，请加 --add。</source>
        <translation>This import would take dates that are not in the calendar out of the lists (the lines starting with -); nothing was written. To take them away, add --replace; to only add, add --add.</translation>
    </message>
    <message>
        <source>检查发现错误（见上），什么都没有写。确实要写入，请加 --force。</source>
        <translation>The check found errors (above); nothing was written. To write anyway, add --force.</translation>
    </message>
    <message>
        <source>不是时间（HH:MM、HH:MM:SS 或 HHMM）：%1</source>
        <translation>Not a time (HH:MM, HH:MM:SS or HHMM): %1</translation>
    </message>
    <message>
        <source>这些定时离范围不到 10 分钟，没有移动（要一起移动，请加 --with-nearby）：%1</source>
        <translation>These timers are less than 10 minutes outside the range and were not moved (to move them too, add --with-nearby): %1</translation>
    </message>
    <message>
        <source>这些定时离范围不到 10 分钟，一起移动：%1</source>
        <translation>These timers are less than 10 minutes outside the range and are moved too: %1</translation>
    </message>
    <message>
        <source>定时 %1（%2）</source>
        <translation>timer %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>%1月%2日</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>特殊日期设置</source>
        <translation>Special dates</translation>
    </message>
    <message>
        <source>程序选择：</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>月份：</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>特殊日期</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>保存路径:</source>
        <translation>Save path:</translation>
    </message>
</context>
<context>
    <name>Draft</name>
    <message>
        <source>一个程序最多只能有 512 个定时，请先删除多余的行再保存。</source>
        <translation>A program holds at most 512 timers: delete the rows too many before saving.</translation>
    </message>
    <message>
        <source>没有选中任何行。</source>
        <translation>No rows are chosen.</translation>
    </message>
    <message>
        <source>第 %1 行不存在。</source>
        <translation>Row %1 does not exist.</translation>
    </message>
    <message>
        <source>第 %1 行不是收音定时，没有收音机频率。</source>
        <translation>Row %1 is not a radio timer: it has no radio frequency.</translation>
    </message>
    <message>
        <source>第 %1 行不是音乐定时，没有音乐文件、存储位置、播放模式和循环模式。</source>
        <translation>Row %1 is not a music timer: it has no music files, medium, play mode or loop mode.</translation>
    </message>
    <message>
        <source>第 %1 行移动后将早于 00:00:00，没有移动任何行。</source>
        <translation>Row %1 would end up before 00:00:00: no row was moved.</translation>
    </message>
    <message>
        <source>第 %1 行移动后将晚于 23:59:59，没有移动任何行。</source>
        <translation>Row %1 would end up after 23:59:59: no row was moved.</translation>
    </message>
    <message>
        <source>第 %1 行：分区只能是 1 到 16。</source>
        <translation>Row %1: the zones can only be 1 to 16.</translation>
    </message>
    <message>
        <source>第 %1 行：定时模式、播放模式或循环模式不在可选的范围内。</source>
        <translation>Row %1: the timer mode, play mode or loop mode is not one of the choices.</translation>
    </message>
    <message>
        <source>第 %1 行：收音机频率只能是 87.5MHz 到 108.0MHz 的频道。</source>
        <translation>Row %1: the radio frequency can only be a channel from 87.5MHz to 108.0MHz.</translation>
    </message>
    <message>
        <source>第 %1 行：时间超出范围（时 0-23，分和秒 0-59）。</source>
        <translation>Row %1: the time is out of range (hours 0-23, minutes and seconds 0-59).</translation>
    </message>
    <message>
        <source>第 %1 行：星期只能是星期日到星期六。</source>
        <translation>Row %1: the weekdays can only be Sunday to Saturday.</translation>
    </message>
    <message>
        <source>第 %1 行：特殊时程的定时没有星期。</source>
        <translation>Row %1: timers of a special schedule have no weekdays.</translation>
    </message>
    <message>
        <source>第 %1 行：电源只能是电源1、电源2、电源3、外扩电源和保持电源。</source>
        <translation>Row %1: the power can only be Power 1, Power 2, Power 3, Extension power and Hold power.</translation>
    </message>
    <message>
        <source>第 %1 行：音乐文件名最长 260 个字符。</source>
        <translation>Row %1: a music file name has at most 260 characters.</translation>
    </message>
    <message>
        <source>第 %1 行：音乐文件太多，程序文件存不下（一个定时最多 65535 个）。</source>
        <translation>Row %1: too many music files for the program file (at most 65535 a timer).</translation>
    </message>
    <message>
        <source>该程序已被其他程序修改，没有写入；草稿保持不变。</source>
        <translation>This program was changed by another program: nothing was written, and the draft is as it was.</translation>
    </message>
    <message>
        <source>第 %1 行：应写成“名称, 开始时间, 结束时间”，缺少字段。</source>
        <translation>Line %1: a field is missing; write “name, start, end”.</translation>
    </message>
    <message>
        <source>第 %1 行：时间应写成 HH:MM 或 HH:MM:SS，在 00:00 到 23:59:59 之间。</source>
        <translation>Line %1: write times as HH:MM or HH:MM:SS, from 00:00 to 23:59:59.</translation>
    </message>
    <message>
        <source>第 %1 行：结束时间早于开始时间。</source>
        <translation>Line %1: the end is before the start.</translation>
    </message>
    <message>
        <source>第 %1 行：不是 UTF-8 编码的文字。</source>
        <translation>Line %1: the text is not UTF-8.</translation>
    </message>
    <message>
        <source>课表中没有任何一节课。</source>
        <translation>The timetable has no periods.</translation>
    </message>
    <message>
        <source>课表太大：最多读取 1048576 字节。</source>
        <translation>The timetable is too large: at most 1048576 bytes are read.</translation>
    </message>
    <message>
        <source>课表最多只能有 512 节。</source>
        <translation>A timetable can have at most 512 periods.</translation>
    </message>
    <message>
        <source>第 %1 行：这一行不是页面上能输入的定时。</source>
        <translation>Line %1: this row is not a timer the pages can enter.</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列：这一列不能填这个值。</source>
        <translation>Line %1, column %2: this column cannot hold this value.</translation>
    </message>
    <message>
        <source>第 %1 行：只能有名称、开始时间、结束时间和铃声四个字段。</source>
        <translation>Line %1: only four fields are allowed: name, start, end and bells.</translation>
    </message>
    <message>
        <source>第 %1 行：第四个字段应写这节响的铃：预备铃、上课铃、下课铃，或“无”。</source>
        <translation>Line %1: the fourth field names the bells of the period: 预备铃 (preparatory), 上课铃 (start), 下课铃 (end), or 无 (none).</translation>
    </message>
    <message>
        <source>预备铃</source>
        <translation>preparatory bell</translation>
    </message>
    <message>
        <source>上课铃</source>
        <translation>start bell</translation>
    </message>
    <message>
        <source>下课铃</source>
        <translation>end bell</translation>
    </message>
    <message>
        <source>%1的%2（%3）不响：%4的%5在同一时间响。</source>
        <translation>The %2 of %1 (%3) does not ring: the %5 of %4 rings at that time.</translation>
    </message>
    <message>
        <source>%1的%2（%3）不响：它落在%4之内。</source>
        <translation>The %2 of %1 (%3) does not ring: it falls inside %4.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>没有找到 %1。</source>
        <translation>%1 was not found.</translation>
    </message>
    <message>
        <source>%1 中包含无效的路径。</source>
        <translation>%1 contains an invalid path.</translation>
    </message>
    <message>
        <source>无法打开 %1 因为太多文件已被打开。</source>
        <translation>%1 could not be opened because too many files are open.</translation>
    </message>
    <message>
        <source>对 %1 的存取被拒绝。</source>
        <translation>Access to %1 was denied.</translation>
    </message>
    <message>
        <source>一个无效的文件柄与 %1 相关联。</source>
        <translation>An invalid file handle was associated with %1.</translation>
    </message>
    <message>
        <source>该目录已满，无法创建 %1。</source>
        <translation>The folder is full: %1 could not be created.</translation>
    </message>
    <message>
        <source>对 %1 进行查找失败。</source>
        <translation>A seek on %1 failed.</translation>
    </message>
    <message>
        <source>在存取 %1 时一个硬件输入/输出错误被报告。</source>
        <translation>A hardware input/output error was reported while accessing %1.</translation>
    </message>
    <message>
        <source>在存取 %1 时发生共享违例。</source>
        <translation>A sharing violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>在存取 %1 时发生锁违例。</source>
        <translation>A lock violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>在存取 %1 时磁盘已满。</source>
        <translation>The disk was full while accessing %1.</translation>
    </message>
    <message>
        <source>试图越过其尾端对 %1 进行读写。</source>
        <translation>An attempt was made to read or write %1 past its end.</translation>
    </message>
    <message>
        <source>写入校验失败：卡上读回的内容与写入的不同，这张卡可能已损坏。</source>
        <translation>Write check failed: what was read back from the card differs from what was written. This card may be damaged.</translation>
    </message>
    <message>
        <source>%1 比任何有效的卡文件都大，已保持原样，没有写入。</source>
        <translation>%1 is larger than any valid card file: nothing was written, and it was left as it is.</translation>
    </message>
    <message>
        <source>%1 不是一个普通文件，无法读写。</source>
        <translation>%1 is not a regular file: it cannot be read or written.</translation>
    </message>
    <message>
        <source>%1 已损坏，无法使用。</source>
        <translation>%1 is damaged and cannot be used.</translation>
    </message>
    <message>
        <source>在对 %1 进行访问时发生了一个不明错误。</source>
        <translation>An unknown error occurred while accessing %1.</translation>
    </message>
    <message>
        <source>一未命名文件</source>
        <translation>an unnamed file</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source>程序文件比文件头还短，文件已损坏。</source>
        <translation>The program file is shorter than its header: the file is damaged.</translation>
    </message>
    <message>
        <source>程序文件的开头标记不对，文件已损坏。</source>
        <translation>The program file does not start with the right mark: the file is damaged.</translation>
    </message>
    <message>
        <source>文件头记载的定时多于512个，文件已损坏。</source>
        <translation>The header counts more than 512 timers: the file is damaged.</translation>
    </message>
    <message>
        <source>定时的位置超出了文件的末尾，文件已损坏。</source>
        <translation>A timer lies past the end of the file: the file is damaged.</translation>
    </message>
    <message>
        <source>定时的大小与它的音乐文件个数不符，文件已损坏。</source>
        <translation>A timer&apos;s size does not match its number of music files: the file is damaged.</translation>
    </message>
    <message>
        <source>定时没有一个接一个地存放，文件已损坏。</source>
        <translation>The timers are not stored one after another: the file is damaged.</translation>
    </message>
    <message>
        <source>日期文件的长度不是整数个日期，文件已损坏。</source>
        <translation>The date file&apos;s length is not a whole number of dates: the file is damaged.</translation>
    </message>
    <message>
        <source>日期文件多于365个日期，文件已损坏。</source>
        <translation>The date file holds more than 365 dates: the file is damaged.</translation>
    </message>
    <message>
        <source>文件正被其他程序使用，无法读取。</source>
        <translation>The file is in use by another program and cannot be read.</translation>
    </message>
    <message>
        <source>文件存在，但无法读取。</source>
        <translation>The file exists but cannot be read.</translation>
    </message>
    <message>
        <source>两个定时的开始时间相同。</source>
        <translation>Two timers start at the same time.</translation>
    </message>
    <message>
        <source>两个定时的时间重叠，而且有相同的分区。</source>
        <translation>Two timers overlap in time and share a zone.</translation>
    </message>
    <message>
        <source>结束时间不晚于开始时间。</source>
        <translation>The end time is not later than the start time.</translation>
    </message>
    <message>
        <source>定时没有选择星期，永远不会执行。</source>
        <translation>The timer has no weekday and never runs.</translation>
    </message>
    <message>
        <source>定时没有选择分区。</source>
        <translation>The timer has no zone.</translation>
    </message>
    <message>
        <source>音乐定时没有音乐文件。</source>
        <translation>The music timer has no music files.</translation>
    </message>
    <message>
        <source>定时的时间、定时模式、播放模式、循环模式或收音机频率超出了范围。</source>
        <translation>A time, the timer mode, the play mode, the repeat mode or the radio frequency of the timer is out of range.</translation>
    </message>
    <message>
        <source>日历上没有这个日期。</source>
        <translation>The calendar has no such date.</translation>
    </message>
    <message>
        <source>同一个日期出现在两个特殊日期表中。</source>
        <translation>The same date is in two special date lists.</translation>
    </message>
    <message>
        <source>同一个日期在日期表中出现了不止一次。</source>
        <translation>The same date is in the date list more than once.</translation>
    </message>
    <message>
        <source>日期表有日期，但对应的特殊程序没有定时。</source>
        <translation>The date list has dates, but its special program has no timers.</translation>
    </message>
    <message>
        <source>特殊程序有定时，但没有特殊日期，不会执行。</source>
        <translation>The special program has timers but no special dates: it never runs.</translation>
    </message>
    <message>
        <source>日历上这一天放假，但放假的日期表中没有它。</source>
        <translation>The calendar has this day off, but the list of days off does not hold it.</translation>
    </message>
    <message>
        <source>放假的日期表中有这一天，但日历上这一天不放假。</source>
        <translation>The list of days off holds this day, but the calendar has no day off on it.</translation>
    </message>
    <message>
        <source>日历上这一天调休上班，但调休上班的日期表中没有它。</source>
        <translation>The calendar has this day as a make-up workday, but the list of make-up workdays does not hold it.</translation>
    </message>
    <message>
        <source>调休上班的日期表中有这一天，但日历上这一天不调休上班。</source>
        <translation>The list of make-up workdays holds this day, but the calendar has no make-up workday on it.</translation>
    </message>
    <message>
        <source>定时的这些音乐文件在外置SD卡的文件夹中找不到：</source>
        <translation>These music files of the timer are not in the SD card folder:</translation>
    </message>
    <message>
        <source>这些日子不响铃：对应的特殊程序没有定时。</source>
        <translation>These days ring no bell: the special program has no timers.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>这次写入没有在电脑上留下副本：无法写入历史记录。</source>
        <translation>This write has no copy on this computer: the history could not be written.</translation>
    </message>
    <message>
        <source>保存定时</source>
        <translation>Save timer</translation>
    </message>
    <message>
        <source>删除定时</source>
        <translation>Delete timer</translation>
    </message>
    <message>
        <source>复制程序</source>
        <translation>Copy program</translation>
    </message>
    <message>
        <source>保存日期</source>
        <translation>Save dates</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>批量编辑</source>
        <translation>Bulk edit</translation>
    </message>
    <message>
        <source>导入节假日</source>
        <translation>Holiday import</translation>
    </message>
    <message>
        <source>写入作息方案</source>
        <translation>School plan written</translation>
    </message>
    <message>
        <source>这张卡在这台电脑上还没有历史记录。</source>
        <translation>This computer has no history of this card yet.</translation>
    </message>
    <message>
        <source>内容没有区别。</source>
        <translation>The contents do not differ.</translation>
    </message>
    <message>
        <source>已恢复</source>
        <translation>restored</translation>
    </message>
    <message>
        <source>已恢复，但因后面的文件无法写入，又改回了原来的内容</source>
        <translation>restored, then given its old content back because a later file could not be written</translation>
    </message>
    <message>
        <source>上次被中断的多文件写入已补写完成，这些文件现在都是新的内容：</source>
        <translation>An interrupted write of several files was finished; these files now all hold their new contents: </translation>
    </message>
    <message>
        <source>上次被中断的多文件写入无法完成，这些文件已改回写入前的内容：</source>
        <translation>An interrupted write of several files could not be finished; these files hold what they held before it again: </translation>
    </message>
    <message>
        <source>上次被中断的多文件写入既无法完成也无法改回，下次打开这张卡时会再试：</source>
        <translation>An interrupted write of several files could neither be finished nor undone; it will be tried again the next time this card is opened: </translation>
    </message>
    <message>
        <source>这些文件在中断后已被其他程序改过，保持现状：</source>
        <translation>These files were changed by another program after the interruption and are left as they are: </translation>
    </message>
    <message>
        <source>上次被中断的多文件写入的记录已损坏，既无法补写也无法改回，没有写入任何文件，请检查：</source>
        <translation>The record of an interrupted write of several files is damaged: it can be neither finished nor undone, and nothing was written. Please check: </translation>
    </message>
    <message>
        <source>历史记录的设置无法使用（cap_megabytes 应是一个正数），仍按默认的 256 MB 上限保存：</source>
        <translation>The history settings cannot be used (cap_megabytes must be a positive number); the history is kept under the default cap of 256 MB: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>将恢复</source>
        <translation>would be restored</translation>
    </message>
    <message>
        <source>已是这个版本，不用写入</source>
        <translation>already holds this version, not written</translation>
    </message>
    <message>
        <source>这次写入之前卡上没有这个文件，不能恢复：卡上的文件从不删除。</source>
        <translation>The card had no such file before this write, so there is nothing to restore: files on the card are never deleted.</translation>
    </message>
    <message>
        <source>那时卡上没有这个文件，保持现状</source>
        <translation>not on the card then, left as it is</translation>
    </message>
    <message>
        <source>这台电脑上没有保存历史记录的位置（请设置 TAVREL_HISTORY）。</source>
        <translation>This computer has no place to keep a history (set TAVREL_HISTORY).</translation>
    </message>
    <message>
        <source>没有这条历史记录：</source>
        <translation>No such history entry: </translation>
    </message>
    <message>
        <source>无法识别的时间（请用 2026-12-11T08:00 的形式）：</source>
        <translation>A time that cannot be read (write it as 2026-12-11T08:00): </translation>
    </message>
    <message>
        <source>历史记录中保存的内容已损坏，无法使用：</source>
        <translation>What the history kept is damaged and cannot be used: </translation>
    </message>
    <message>
        <source>请给出一条历史记录的编号，或者 --all-before 时间，二者选一。</source>
        <translation>Give either the number of a history entry or --all-before TIME, not both.</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <source>导入节假日</source>
        <translation>Import Holidays</translation>
    </message>
    <message>
        <source>日历文件...</source>
        <translation>Calendar file...</translation>
    </message>
    <message>
        <source>日历：</source>
        <translation>Calendar:</translation>
    </message>
    <message>
        <source>年份：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>不导入</source>
        <translation>Do not import</translation>
    </message>
    <message>
        <source>放假日期放入：</source>
        <translation>Days off into:</translation>
    </message>
    <message>
        <source>调休上班日期放入：</source>
        <translation>Make-up workdays into:</translation>
    </message>
    <message>
        <source>替换日期表（去掉不在日历上的日期）</source>
        <translation>Replace the lists (dates not in the calendar go)</translation>
    </message>
    <message>
        <source>添加到日期表</source>
        <translation>Add to the lists</translation>
    </message>
    <message>
        <source>导入方式：</source>
        <translation>Import:</translation>
    </message>
    <message>
        <source>调休上班 →</source>
        <translation>Make-up workday →</translation>
    </message>
    <message>
        <source>← 放假</source>
        <translation>← Day off</translation>
    </message>
    <message>
        <source>导入后的日期表：</source>
        <translation>The date lists after the import:</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>只检查</source>
        <translation>Check only</translation>
    </message>
    <message>
        <source>不写入，在检查结果中列出卡上与日历不符的日期</source>
        <translation>Write nothing; list in the findings where the card differs from the calendar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>选择节假日日历</source>
        <translation>Choose a Holiday Calendar</translation>
    </message>
    <message>
        <source>日历文件 (*.ics *.json);;所有文件 (*)</source>
        <translation>Calendar files (*.ics *.json);;All files (*)</translation>
    </message>
    <message>
        <source>%1 不能导入：%2</source>
        <translation>%1 cannot be imported: %2</translation>
    </message>
    <message>
        <source>%1 中没有全天的节假日。</source>
        <translation>%1 holds no all-day holidays.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>放假（%1 天）</source>
        <translation>Days off (%1)</translation>
    </message>
    <message>
        <source>调休上班（%1 天）</source>
        <translation>Make-up workdays (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1，%2：</source>
        <translation>%1, %2:</translation>
    </message>
    <message>
        <source>放假</source>
        <translation>days off</translation>
    </message>
    <message>
        <source>调休上班</source>
        <translation>make-up workdays</translation>
    </message>
    <message>
        <source>  新增 %1 天：%2</source>
        <translation>  %1 added: %2</translation>
    </message>
    <message>
        <source>  删除 %1 天：%2</source>
        <translation>  %1 removed: %2</translation>
    </message>
    <message>
        <source>  保留 %1 天：%2</source>
        <translation>  %1 kept: %2</translation>
    </message>
    <message>
        <source>  不变</source>
        <translation>  unchanged</translation>
    </message>
    <message>
        <source>导入后有 %1 个冲突（见预览）。仍然导入吗？</source>
        <translation>The import leaves %1 conflicts (see the preview). Import anyway?</translation>
    </message>
    <message>
        <source>已写入的日期表又改回了原来的内容，节假日没有导入。</source>
        <translation>The lists written were put back as they were: the holidays were not imported.</translation>
    </message>
    <message>
        <source>节假日没有全部导入。</source>
        <translation>Not all of the holidays were imported.</translation>
    </message>
    <message>
        <source>这些文件已被其他程序修改，保持原样：%1</source>
        <translation> These files were changed by another program and are left as they are: %1</translation>
    </message>
    <message>
        <source>节假日已导入：%1。</source>
        <translation>Holidays imported: %1.</translation>
    </message>
    <message>
        <source>每个日期表都有别的日期：请选择放假日期放入哪个日期表。</source>
        <translation>Every date list holds other dates: choose the list for the days off.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>替换会删除这些不在日历上的日期：
%1
仍然导入吗？</source>
        <translation>Replacing takes away these dates that are not in the calendar:
%1
Import anyway?</translation>
    </message>
</context>
<context>
    <name>Holidays</name>
    <message>
        <source>文件太大：节假日文件最多读取 %1 字节。</source>
        <translation>The file is too large: a holiday file is read up to %1 bytes.</translation>
    </message>
    <message>
        <source>文件不是有效的UTF-8文本。</source>
        <translation>The file is not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>不是日历文件：没有 BEGIN:VCALENDAR。</source>
        <translation>Not a calendar file: there is no BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>从这一行开始的部分没有结束（缺少 END），文件不完整。</source>
        <translation>What begins on this line is never ended (an END is missing): the file is incomplete.</translation>
    </message>
    <message>
        <source>这个 END 没有对应的 BEGIN。</source>
        <translation>This END has no matching BEGIN.</translation>
    </message>
    <message>
        <source>日期无效，或者日历上没有这一天。</source>
        <translation>The date is not valid, or the calendar has no such day.</translation>
    </message>
    <message>
        <source>全天事件的时长只能是若干天（P&lt;n&gt;D）或若干周（P&lt;n&gt;W）。</source>
        <translation>An all-day event lasts a number of days (P&lt;n&gt;D) or weeks (P&lt;n&gt;W) only.</translation>
    </message>
    <message>
        <source>结束日期不晚于开始日期。</source>
        <translation>The end date is not after the start date.</translation>
    </message>
    <message>
        <source>一个事件不能长于366天。</source>
        <translation>An event cannot last longer than 366 days.</translation>
    </message>
    <message>
        <source>文件中的日子太多：最多读取100000天。</source>
        <translation>The file has too many days: at most 100000 are read.</translation>
    </message>
    <message>
        <source>数据集不是有效的JSON。</source>
        <translation>The dataset is not valid JSON.</translation>
    </message>
    <message>
        <source>数据集的同一个对象中同一个字段出现了不止一次。</source>
        <translation>In the dataset, the same field appears more than once in one object.</translation>
    </message>
    <message>
        <source>数据集缺少必需的字段（days、date 或 isOffDay）。</source>
        <translation>The dataset lacks a required field (days, date or isOffDay).</translation>
    </message>
    <message>
        <source>数据集中值的类型不对。</source>
        <translation>A value of the dataset has the wrong type.</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>忽略 %1 个非全天事件</source>
        <translation>%1 events that are not all-day events skipped</translation>
    </message>
    <message>
        <source>其他年份的 %1 天未导入</source>
        <translation>%1 days of other years not imported</translation>
    </message>
    <message>
        <source>%1 年（内置）</source>
        <translation>%1 (built in)</translation>
    </message>
    <message>
        <source>%1 将同时出现在两个日期表中：%2 和 %3。</source>
        <translation>%1 would be in two date lists: %2 and %3.</translation>
    </message>
    <message>
        <source>%1 将有日期，但对应的特殊程序没有定时。</source>
        <translation>%1 would have dates, but its special program has no timers.</translation>
    </message>
    <message>
        <source>%1 将有 %2 个日期，一个日期表最多只能有365个日期，所以不能写入。</source>
        <translation>%1 would have %2 dates; a date list holds at most 365, so it cannot be written.</translation>
    </message>
    <message>
        <source>%1 有定时或无法读取，放假日不会静音，所以不能写入。请选择别的日期表，或不选“放假日静音”。</source>
        <translation>%1 has timers or cannot be read: the days off would not be silent, so nothing can be written. Choose another date list, or clear “Silent days off”.</translation>
    </message>
    <message>
        <source>放假日静音</source>
        <translation>Silent days off</translation>
    </message>
    <message>
        <source>%1：新建，没有定时，放假日不响铃</source>
        <translation>%1: made without timers, the days off ring nothing</translation>
    </message>
    <message>
        <source>没有这个日期表：请选第一组程序到第六组程序。</source>
        <translation>There is no such date list: choose Program 1 to Program 6.</translation>
    </message>
    <message>
        <source>放假和调休上班不能导入同一个日期表。</source>
        <translation>Days off and make-up workdays cannot go into the same date list.</translation>
    </message>
    <message>
        <source>%1 已损坏或无法读取，不能导入。</source>
        <translation>%1 is damaged or cannot be read: nothing can be imported into it.</translation>
    </message>
    <message>
        <source>放假</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>调休上班</source>
        <translation>Make-up workday</translation>
    </message>
    <message>
        <source>%1（%2，%3）：新增 %4 天，删除 %5 天，保留 %6 天</source>
        <translation>%1 (%2, %3): %4 days added, %5 removed, %6 kept</translation>
    </message>
    <message>
        <source>日历中没有 %1 年的日子。日历中的年份：%2</source>
        <translation>The calendar has no days of %1. Years in the calendar: %2</translation>
    </message>
    <message>
        <source>没有内置 %1 年的节假日。内置的年份：%2</source>
        <translation>No holidays of %1 are built in. Years built in: %2</translation>
    </message>
    <message>
        <source>%1 在预览之后被其他程序修改了，什么都没有写入，请重新预览。</source>
        <translation>%1 was changed by another program after the preview: nothing was written. Preview again.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>请先设置定时程序保存路径！！</source>
        <translation>Please set the save path of the timer programs first!</translation>
    </message>
    <message>
        <source>请先设置程序保存路径！！</source>
        <translation>Please set the save path of the programs first!</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>开始时间有重复！！</source>
        <translation>This start time is already used!</translation>
    </message>
    <message>
        <source>每组程序最多只能保存512个定时！</source>
        <translation>A program can hold at most 512 timers!</translation>
    </message>
    <message>
        <source>每个定时最多只能有65535个音乐文件！</source>
        <translation>A timer can have at most 65535 music files!</translation>
    </message>
    <message>
        <source>音乐文件名太长，最多只能有260个字符！</source>
        <translation>The music file name is too long: at most 260 characters!</translation>
    </message>
    <message>
        <source>该定时已被其他程序修改，已重新读取。</source>
        <translation>Another program changed this timer; it has been read again.</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>音乐定时</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>收音定时</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>电源定时</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>未知(%1)</source>
        <translation>Unknown (%1)</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>三</source>
        <translation>We</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>外扩</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>保持</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>all</translation>
    </message>
    <message>
        <source>外置SD卡</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>%1 定时 %2 %3 %4-%5</source>
        <translation>%1 timer %2 %3 %4-%5</translation>
    </message>
    <message>
        <source> 定时 %1</source>
        <translation> timer %1</translation>
    </message>
    <message>
        <source>、%1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>卡文件夹：</source>
        <translation>Card:</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>导出报告...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>定时一览</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>一周图</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>按日期查看</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>程序：</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>全部程序</source>
        <translation>All programs</translation>
    </message>
    <message>
        <source>双击一条，到它的页面去修改：</source>
        <translation>Double-click a line to change it on its page:</translation>
    </message>
    <message>
        <source>一般程序：</source>
        <translation>General program:</translation>
    </message>
    <message>
        <source>正在读取卡……</source>
        <translation>Reading the card…</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>正在写报告……</source>
        <translation>Writing the report…</translation>
    </message>
    <message>
        <source>报告无法写入：%1</source>
        <translation>The report could not be written: %1</translation>
    </message>
    <message>
        <source>请打开卡文件夹</source>
        <translation>Open a card folder</translation>
    </message>
    <message>
        <source>共 %1 个定时，%2 条检查结果</source>
        <translation>%1 timers, %2 findings</translation>
    </message>
    <message>
        <source>没有发现问题。</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>特殊程序</source>
        <translation>Special program</translation>
    </message>
    <message>
        <source>%1 同时在 %2 中：不能确定运行哪一个特殊程序。</source>
        <translation>%1 is in %2 at once: which special program runs cannot be told.</translation>
    </message>
    <message>
        <source>%1 运行特殊时程：%2，%3 个定时。</source>
        <translation>%1 runs the special schedule: %2, %3 timers.</translation>
    </message>
    <message>
        <source>%1 静音：%2 没有定时，这一天不响铃。</source>
        <translation>%1 is silent: %2 has no timers, nothing rings that day.</translation>
    </message>
    <message>
        <source>%1（%2）运行一般时程：%3，当天 %4 个定时。</source>
        <translation>%1 (%2) runs the general schedule: %3, %4 timers that day.</translation>
    </message>
    <message>
        <source>无此文件</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>%1 个定时</source>
        <translation>%1 timers</translation>
    </message>
    <message>
        <source>静音，没有定时</source>
        <translation>silent, no timers</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>Damaged file</translation>
    </message>
    <message>
        <source>文件被其他程序占用</source>
        <translation>In use by another program</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>Cannot be read</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>分区</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>媒体</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>特殊日期（格中数字为日期表编号）</source>
        <translation>Special dates (a cell shows the numbers of the date lists holding it)</translation>
    </message>
    <message>
        <source>%1 个日期</source>
        <translation>%1 dates</translation>
    </message>
    <message>
        <source>全卡总览报告</source>
        <translation>Card Overview Report</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>这台电脑保存的每次写入，最新的在前：</source>
        <translation>Every write this computer kept, newest first:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>把这个文件恢复为这次写入之前的内容</source>
        <translation>Put this file back as it was before this write</translation>
    </message>
    <message>
        <source>已恢复：%1 回到了这次写入之前的内容。</source>
        <translation>Restored: %1 is back as it was before this write.</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>History</translation>
    </message>
    <message>
        <source>导入节假日...</source>
        <translation>Import Holidays...</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>%1%2日</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>在新窗口中打开</source>
        <translation>Open in a window</translation>
    </message>
    <message>
        <source>第 %1 页 / 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1：%2，这些日子运行 %3 %4（%5）</source>
        <translation>%1: %2; on these days %3 %4 runs (%5)</translation>
    </message>
    <message>
        <source>%1：%2，这些日子静音（%3 %4 没有定时）</source>
        <translation>%1: %2; these days are silent (%3 %4 has no timers)</translation>
    </message>
    <message>
        <source>审核人：____________________    日期：____________________</source>
        <translation>Reviewed by: ____________________    Date: ____________________</translation>
    </message>
    <message>
        <source>卡文件夹：%1</source>
        <translation>Card: %1</translation>
    </message>
    <message>
        <source>制作时间：%1</source>
        <translation>Made: %1</translation>
    </message>
    <message>
        <source>报告已保存到 %1。
现在打开吗？</source>
        <translation>The report was saved to %1.
Open it now?</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>学校或场所（印在报告的标题上）：</source>
        <translation>School or site (printed in the title of the report):</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>不是作息方案，或版本不对（应为 &quot;format&quot;: &quot;tavrel-plan&quot;, &quot;version&quot;: 1）。</source>
        <translation>Not a school plan, or of another version (it must say &quot;format&quot;: &quot;tavrel-plan&quot;, &quot;version&quot;: 1).</translation>
    </message>
    <message>
        <source>方案太大：最多读取 %1 字节。</source>
        <translation>The plan is too large: at most %1 bytes are read.</translation>
    </message>
    <message>
        <source>方案的嵌套太深，不是作息方案。</source>
        <translation>The plan is nested too deeply; it is not a school plan.</translation>
    </message>
    <message>
        <source>应是 SCH01、SCH02、SCH03 或 SCH04。</source>
        <translation>Must be SCH01, SCH02, SCH03 or SCH04.</translation>
    </message>
    <message>
        <source>方案的 bells 中没有这个铃声。</source>
        <translation>The plan&apos;s bells have no bell of this name.</translation>
    </message>
    <message>
        <source>方案的 timetables 中没有这个作息表。</source>
        <translation>The plan&apos;s timetables have no timetable of this name.</translation>
    </message>
    <message>
        <source>时间应写成 H:MM、HH:MM 或 HH:MM:SS，在 00:00 到 23:59:59 之间。</source>
        <translation>A time must be written H:MM, HH:MM or HH:MM:SS, from 00:00 to 23:59:59.</translation>
    </message>
    <message>
        <source>日期应写成 MM-DD 或 MM-DD..MM-DD，而且是方案那一年日历上有的日子。</source>
        <translation>A date must be written MM-DD or MM-DD..MM-DD, and be a day of the plan&apos;s year.</translation>
    </message>
    <message>
        <source>结束时间早于开始时间。</source>
        <translation>The end is before the start.</translation>
    </message>
    <message>
        <source>作息表没有一节课。</source>
        <translation>The timetable has no periods.</translation>
    </message>
    <message>
        <source>一个作息表最多只能有512节。</source>
        <translation>A timetable can have at most 512 periods.</translation>
    </message>
    <message>
        <source>铃声没有音乐文件。</source>
        <translation>The bell has no music file.</translation>
    </message>
    <message>
        <source>功放没有选择电源。</source>
        <translation>No power output is chosen for the amplifier.</translation>
    </message>
    <message>
        <source>这一天已写在 %1。</source>
        <translation>This day is already given at %1.</translation>
    </message>
    <message>
        <source>没有内置 %1 年的节假日，请给出日历文件。</source>
        <translation>There are no built-in holidays for %1; give a calendar file.</translation>
    </message>
    <message>
        <source>无法读取日历文件：%1</source>
        <translation>The calendar file cannot be read: %1</translation>
    </message>
    <message>
        <source>日历文件有错：%1</source>
        <translation>The calendar file has a mistake: %1</translation>
    </message>
    <message>
        <source>这节课的铃声将早于 00:00:00 或晚于 23:59:59。</source>
        <translation>A bell of this period would ring before 00:00:00 or after 23:59:59.</translation>
    </message>
    <message>
        <source>这节课的铃声和 %1 的铃声同时响，而且有相同的分区。</source>
        <translation>A bell of this period rings at the same time as a bell of %1, in a shared zone.</translation>
    </message>
    <message>
        <source>特殊程序只有 6 个，这些日子放不下：%1</source>
        <translation>There are only 6 special programs; these days did not fit: %1</translation>
    </message>
    <message>
        <source>一个日期表最多只能有365个日期，这些日子放不下：%1</source>
        <translation>A date list can hold at most 365 dates; these days did not fit: %1</translation>
    </message>
    <message>
        <source>一个程序最多只能有512个定时，这些日子放不下：%1</source>
        <translation>A program can hold at most 512 timers; these days did not fit: %1</translation>
    </message>
    <message>
        <source>卡的文件夹里还没有这些音乐文件，复制到卡上之前它们不会响：%1</source>
        <translation>The card&apos;s folder does not hold this music yet; it will not ring until it is copied onto the card: %1</translation>
    </message>
    <message>
        <source>卡上没有 %1，没有可以写成方案的作息。</source>
        <translation>The card has no %1: there is no schedule to make a plan of.</translation>
    </message>
    <message>
        <source>卡上没有 %1，但它的日期表列出了日子。</source>
        <translation>The card has no %1, but its date list lists days.</translation>
    </message>
    <message>
        <source>%1 不能写成方案：%2</source>
        <translation>%1 cannot be made into a plan: %2</translation>
    </message>
    <message>
        <source>%1 第 %2 个定时不是有音乐、有时长的放音定时，方案写不出它。</source>
        <translation>Timer %2 of %1 is no music timer with music and a length; a plan cannot say it.</translation>
    </message>
    <message>
        <source>%1 第 %2 个定时是电源定时，但不是在当天第一个铃声前整分钟打开、最后一个铃声后整分钟关闭的功放，方案写不出它。</source>
        <translation>Timer %2 of %1 is a power timer, but no amplifier switched on whole minutes before the day&apos;s first bell and off whole minutes after its last; a plan cannot say it.</translation>
    </message>
    <message>
        <source>%1 和 %2 都列出了 %3：卡上这一天响什么不明确。</source>
        <translation>%1 and %2 both list %3: what the card rings that day is not clear.</translation>
    </message>
    <message>
        <source>写成方案后 %1 响的铃声和卡上的不同，方案写不出这张卡。</source>
        <translation>As a plan, %1 would ring otherwise than on the card; a plan cannot say this card.</translation>
    </message>
    <message>
        <source>卡上的定时写成方案后有错：%1</source>
        <translation>The card&apos;s timers as a plan have a mistake: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>放假</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>调休上班</source>
        <translation>Make-up workday</translation>
    </message>
    <message>
        <source>平常</source>
        <translation>Usual week</translation>
    </message>
    <message>
        <source>特殊日子 %1</source>
        <translation>Special days %1</translation>
    </message>
    <message>
        <source>季节 %1</source>
        <translation>Season %1</translation>
    </message>
    <message>
        <source>不响铃</source>
        <translation>silent</translation>
    </message>
    <message>
        <source>按 %1 年编译：日期表不带年份，新的一年请用那一年的方案重新写入。</source>
        <translation>Compiled for %1: the date lists have no year, so write the plan of the new year when it comes.</translation>
    </message>
    <message>
        <source>各种日子：</source>
        <translation>Kinds of day:</translation>
    </message>
    <message>
        <source>  %1：%2 天，%3</source>
        <translation>  %1: %2 days, %3</translation>
    </message>
    <message>
        <source>方案使用的文件：%1</source>
        <translation>Files the plan uses: %1</translation>
    </message>
    <message>
        <source>不动的文件：%1</source>
        <translation>Files left as they are: %1</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>月份应是 1 到 12。</source>
        <translation>The month must be 1 to 12.</translation>
    </message>
</context>
<context>
    <name>PlanTab</name>
    <message>
        <source>%1 月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>日一二三四五六</source>
        <translation>SMTWTFS</translation>
    </message>
    <message>
        <source>功放</source>
        <translation>Amplifier</translation>
    </message>
    <message>
        <source>方案文件：</source>
        <translation>Plan file:</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开方案...</source>
        <translation>Open Plan...</translation>
    </message>
    <message>
        <source>保存方案...</source>
        <translation>Save Plan...</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>年份：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>卡文件夹：</source>
        <translation>Card:</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>写入卡</source>
        <translation>Write to Card</translation>
    </message>
    <message>
        <source>铃声</source>
        <translation>Bells</translation>
    </message>
    <message>
        <source>作息表</source>
        <translation>Timetables</translation>
    </message>
    <message>
        <source>一周与日子</source>
        <translation>Week and Days</translation>
    </message>
    <message>
        <source>日历</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>卡上的改动</source>
        <translation>Changes on the Card</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>分区</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>添加铃声...</source>
        <translation>Add Bells...</translation>
    </message>
    <message>
        <source>选择卡上的音乐文件，每个文件是一个铃声，以文件名命名。</source>
        <translation>Choose music files on the card: each file becomes a bell named after it.</translation>
    </message>
    <message>
        <source>删除铃声</source>
        <translation>Remove Bell</translation>
    </message>
    <message>
        <source>作息表：</source>
        <translation>Timetable:</translation>
    </message>
    <message>
        <source>添加作息表...</source>
        <translation>Add Timetable...</translation>
    </message>
    <message>
        <source>删除作息表</source>
        <translation>Remove Timetable</translation>
    </message>
    <message>
        <source>预备铃：</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source> 分钟前</source>
        <translation> min before</translation>
    </message>
    <message>
        <source>上课铃：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>下课铃：</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>无预备铃</source>
        <translation>No warning bell</translation>
    </message>
    <message>
        <source>可从表格软件复制“名称、开始、结束”几列，按 Ctrl+V 粘贴。</source>
        <translation>Copy the name, start and end columns from a spreadsheet and paste them with Ctrl+V.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>添加一节</source>
        <translation>Add Period</translation>
    </message>
    <message>
        <source>删除一节</source>
        <translation>Remove Period</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>从</source>
        <translation>From</translation>
    </message>
    <message>
        <source>到</source>
        <translation>To</translation>
    </message>
    <message>
        <source>从、到写成 10-08 或 10/8；星期几写作息表的名称，空着为不响铃。</source>
        <translation>Write From and To as 10-08 or 10/8; under a weekday the name of a timetable, empty for no bells.</translation>
    </message>
    <message>
        <source>季节</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>日期写成 6/22-6/24 或 06-22..06-24，几段用逗号隔开；作息表空着为不响铃。</source>
        <translation>Write dates as 6/22-6/24 or 06-22..06-24, several separated by commas; no timetable rings no bells.</translation>
    </message>
    <message>
        <source>特殊日子</source>
        <translation>Special Days</translation>
    </message>
    <message>
        <source>节假日</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>不用</source>
        <translation>None</translation>
    </message>
    <message>
        <source>内置</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <source>日历文件</source>
        <translation>Calendar file</translation>
    </message>
    <message>
        <source>选择...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>放假：</source>
        <translation>Days off:</translation>
    </message>
    <message>
        <source>调休上班按：</source>
        <translation>Make-up days as:</translation>
    </message>
    <message>
        <source>当天的星期</source>
        <translation>their own weekday</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>电源1</source>
        <translation>Power 1</translation>
    </message>
    <message>
        <source>电源2</source>
        <translation>Power 2</translation>
    </message>
    <message>
        <source>电源3</source>
        <translation>Power 3</translation>
    </message>
    <message>
        <source>第一个铃前 </source>
        <translation>Before first bell: </translation>
    </message>
    <message>
        <source> 分钟</source>
        <translation> min</translation>
    </message>
    <message>
        <source>最后一个铃后 </source>
        <translation>After last bell: </translation>
    </message>
    <message>
        <source>点一天，看它响什么。</source>
        <translation>Click a day to see what rings.</translation>
    </message>
    <message>
        <source>（不响铃）</source>
        <translation>(no bells)</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1：%2 天</source>
        <translation>%1: %2 days</translation>
    </message>
    <message>
        <source>方案有错，改正后才能写入：%1</source>
        <translation>The plan has a mistake; correct it before writing: %1</translation>
    </message>
    <message>
        <source>请先打开卡文件夹。</source>
        <translation>Open the card's folder first.</translation>
    </message>
    <message>
        <source>卡上已是这个方案编译的结果，没有改动。</source>
        <translation>The card already holds this plan: nothing changes.</translation>
    </message>
    <message>
        <source>打开作息方案</source>
        <translation>Open Plan</translation>
    </message>
    <message>
        <source>作息方案 (*.json)</source>
        <translation>Plans (*.json)</translation>
    </message>
    <message>
        <source>%1 不是作息方案，没有打开：%2</source>
        <translation>%1 is not a plan and was not opened: %2</translation>
    </message>
    <message>
        <source>保存作息方案</source>
        <translation>Save Plan</translation>
    </message>
    <message>
        <source>作息方案已保存：%1</source>
        <translation>Plan saved: %1</translation>
    </message>
    <message>
        <source>添加季节</source>
        <translation>Add Season</translation>
    </message>
    <message>
        <source>季节的名称（和作息表同名时，上学的日子响那个作息表）：</source>
        <translation>Name of the season (named like a timetable, its school days ring that timetable):</translation>
    </message>
    <message>
        <source>添加作息表</source>
        <translation>Add Timetable</translation>
    </message>
    <message>
        <source>作息表的名称：</source>
        <translation>Name of the timetable:</translation>
    </message>
    <message>
        <source>作息表要有名称，而且不能和已有的同名。</source>
        <translation>A timetable needs a name that no other timetable has.</translation>
    </message>
    <message>
        <source>请先添加作息表。</source>
        <translation>Add a timetable first.</translation>
    </message>
    <message>
        <source>节假日日历</source>
        <translation>Holiday Calendar</translation>
    </message>
    <message>
        <source>日历 (*.ics *.json)</source>
        <translation>Calendars (*.ics *.json)</translation>
    </message>
    <message>
        <source>方案有错，什么都没有写入：
%1</source>
        <translation>The plan has a mistake; nothing was written:
%1</translation>
    </message>
    <message>
        <source>没有写入作息方案，卡上的文件保持原样。
%1</source>
        <translation>The plan was not written; the card's files are as they were.
%1</translation>
    </message>
    <message>
        <source>作息方案已写入卡：
%1</source>
        <translation>The plan was written to the card:
%1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>第一组程序</source>
        <translation>Program 1</translation>
    </message>
    <message>
        <source>第二组程序</source>
        <translation>Program 2</translation>
    </message>
    <message>
        <source>第三组程序</source>
        <translation>Program 3</translation>
    </message>
    <message>
        <source>第四组程序</source>
        <translation>Program 4</translation>
    </message>
    <message>
        <source>第五组程序</source>
        <translation>Program 5</translation>
    </message>
    <message>
        <source>第六组程序</source>
        <translation>Program 6</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>音乐定时</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>收音定时</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>电源定时</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>In order</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>全部一起</source>
        <translation>All once</translation>
    </message>
    <message>
        <source>全部循环</source>
        <translation>Loop all</translation>
    </message>
    <message>
        <source>保存路径:</source>
        <translation>Save path:</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>程序选择:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>节目序号:</source>
        <translation>Timer No.:</translation>
    </message>
    <message>
        <source>定时模式:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>定时设置</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>电源/分区</source>
        <translation>Power / zones</translation>
    </message>
    <message>
        <source>电源1</source>
        <translation>Pwr 1</translation>
    </message>
    <message>
        <source>电源2</source>
        <translation>Pwr 2</translation>
    </message>
    <message>
        <source>电源3</source>
        <translation>Pwr 3</translation>
    </message>
    <message>
        <source>外扩电源</source>
        <translation>Ext. pwr</translation>
    </message>
    <message>
        <source>保持电源</source>
        <translation>Hold pwr</translation>
    </message>
    <message>
        <source>分区:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>收音机频率:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>播放设置</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>外置SD卡</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>播放模式:</source>
        <translation>Play:</translation>
    </message>
    <message>
        <source>循环模式:</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>音乐文件</source>
        <translation>Music files</translation>
    </message>
    <message>
        <source>添加...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>程序复制</source>
        <translation>Copy program</translation>
    </message>
    <message>
        <source>复制到</source>
        <translation>to</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>下一定时</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一定时</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
