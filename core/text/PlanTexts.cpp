/*
 * Holds what is said about a school's plan: its problems, the kinds of day, and the output of the
 * check, days, write and from-card commands. PlanWord looks a key up through LookUpText under the
 * context "Plan", the context every entry is marked under. Placeholders are numbered, so
 * "from-card.two-lists" takes two program names and then a day. A translation must keep the same
 * numbers for the values to land.
 */
#include "core/text/PlanTexts.h"

#include "core/text/Translate.h"
#include "core/text/WordTable.h"

namespace core {

namespace {

// The "problem.too-large" key repeats one in the holiday table with a different sentence. Because
// PlanWord searches only this table, each key here always means its own sentence. The separator
// here and the history table's "plan.separator" have the same source but different contexts, so
// they are translated independently. Editing a source text changes the key a catalogue matches it
// by.
constexpr KeyedText kWords[] = {
    // The mistakes of a plan; the others are the card document's (CardWords "problem.*").
    {"problem.not-a-plan", TAVREL_TRANSLATE_NOOP("Plan", "不是作息方案，或版本不对（应为 \"format\": \"tavrel-plan\", \"version\": 1）。")},
    {"problem.too-large", TAVREL_TRANSLATE_NOOP("Plan", "方案太大：最多读取 %1 字节。")},
    {"problem.too-deep", TAVREL_TRANSLATE_NOOP("Plan", "方案的嵌套太深，不是作息方案。")},
    {"problem.not-a-general-program", TAVREL_TRANSLATE_NOOP("Plan", "应是 SCH01、SCH02、SCH03 或 SCH04。")},
    {"problem.unknown-bell", TAVREL_TRANSLATE_NOOP("Plan", "方案的 bells 中没有这个铃声。")},
    {"problem.unknown-timetable", TAVREL_TRANSLATE_NOOP("Plan", "方案的 timetables 中没有这个作息表。")},
    {"problem.bad-time", TAVREL_TRANSLATE_NOOP("Plan", "时间应写成 H:MM、HH:MM 或 HH:MM:SS，在 00:00 到 23:59:59 之间。")},
    {"problem.bad-date", TAVREL_TRANSLATE_NOOP("Plan", "日期应写成 MM-DD 或 MM-DD..MM-DD，而且是方案那一年日历上有的日子。")},
    {"problem.end-before-start", TAVREL_TRANSLATE_NOOP("Plan", "结束时间早于开始时间。")},
    {"problem.no-periods", TAVREL_TRANSLATE_NOOP("Plan", "作息表没有一节课。")},
    {"problem.too-many-periods", TAVREL_TRANSLATE_NOOP("Plan", "一个作息表最多只能有512节。")},
    {"problem.no-music", TAVREL_TRANSLATE_NOOP("Plan", "铃声没有音乐文件。")},
    {"problem.no-power", TAVREL_TRANSLATE_NOOP("Plan", "功放没有选择电源。")},
    {"problem.day-in-two-entries", TAVREL_TRANSLATE_NOOP("Plan", "这一天已写在 %1。")},
    {"problem.no-built-in-year", TAVREL_TRANSLATE_NOOP("Plan", "没有内置 %1 年的节假日，请给出日历文件。")},
    {"problem.calendar-unreadable", TAVREL_TRANSLATE_NOOP("Plan", "无法读取日历文件：%1")},
    {"problem.bad-calendar", TAVREL_TRANSLATE_NOOP("Plan", "日历文件有错：%1")},
    {"problem.bell-outside-day", TAVREL_TRANSLATE_NOOP("Plan", "这节课的铃声将早于 00:00:00 或晚于 23:59:59。")},
    {"problem.bells-at-once", TAVREL_TRANSLATE_NOOP("Plan", "这节课的铃声和 %1 的铃声同时响，而且有相同的分区。")},
    {"problem.too-many-programs", TAVREL_TRANSLATE_NOOP("Plan", "特殊程序只有 6 个，这些日子放不下：%1")},
    {"problem.too-many-days", TAVREL_TRANSLATE_NOOP("Plan", "一个日期表最多只能有365个日期，这些日子放不下：%1")},
    {"problem.too-many-timers", TAVREL_TRANSLATE_NOOP("Plan", "一个程序最多只能有512个定时，这些日子放不下：%1")},
    {"separator", TAVREL_TRANSLATE_NOOP("Plan", "、")},
    // The kinds of day: what they are, then their timetable.
    {"kind.name", TAVREL_TRANSLATE_NOOP("Plan", "%1（%2）")},
    {"kind.day-off", TAVREL_TRANSLATE_NOOP("Plan", "放假")},
    {"kind.workday", TAVREL_TRANSLATE_NOOP("Plan", "调休上班")},
    {"kind.week", TAVREL_TRANSLATE_NOOP("Plan", "平常")},
    {"kind.entry", TAVREL_TRANSLATE_NOOP("Plan", "特殊日子 %1")},
    {"kind.season", TAVREL_TRANSLATE_NOOP("Plan", "季节 %1")},
    {"kind.silent", TAVREL_TRANSLATE_NOOP("Plan", "不响铃")},
    // plan check, plan days and plan write.
    {"check.year",
     TAVREL_TRANSLATE_NOOP("Plan", "按 %1 年编译：日期表不带年份，新的一年请用那一年的方案重新写入。")},
    {"check.kinds", TAVREL_TRANSLATE_NOOP("Plan", "各种日子：")},
    {"check.kind", TAVREL_TRANSLATE_NOOP("Plan", "  %1：%2 天，%3")},
    {"check.writes", TAVREL_TRANSLATE_NOOP("Plan", "方案使用的文件：%1")},
    {"check.leaves", TAVREL_TRANSLATE_NOOP("Plan", "不动的文件：%1")},
    {"check.none", TAVREL_TRANSLATE_NOOP("Plan", "无")},
    {"days.line", TAVREL_TRANSLATE_NOOP("Plan", "%1 %2：%3")},
    {"write.missing-music", TAVREL_TRANSLATE_NOOP("Plan", "卡的文件夹里还没有这些音乐文件，复制到卡上之前它们不会响：%1")},
    {"days.bad-month", TAVREL_TRANSLATE_NOOP("Plan", "月份应是 1 到 12。")},
    // plan from-card: why a card cannot be written as a plan.
    {"from-card.no-general", TAVREL_TRANSLATE_NOOP("Plan", "卡上没有 %1，没有可以写成方案的作息。")},
    {"from-card.no-program", TAVREL_TRANSLATE_NOOP("Plan", "卡上没有 %1，但它的日期表列出了日子。")},
    {"from-card.not-read", TAVREL_TRANSLATE_NOOP("Plan", "%1 不能写成方案：%2")},
    {"from-card.not-a-bell",
     TAVREL_TRANSLATE_NOOP("Plan", "%1 第 %2 个定时不是有音乐、有时长的放音定时，方案写不出它。")},
    {"from-card.not-amplifier",
     TAVREL_TRANSLATE_NOOP("Plan", "%1 第 %2 个定时是电源定时，但不是在当天第一个铃声前整分钟打开、最后一个铃声后整分钟关闭的功放，方案写不出它。")},
    {"from-card.two-lists", TAVREL_TRANSLATE_NOOP("Plan", "%1 和 %2 都列出了 %3：卡上这一天响什么不明确。")},
    {"from-card.differs", TAVREL_TRANSLATE_NOOP("Plan", "写成方案后 %1 响的铃声和卡上的不同，方案写不出这张卡。")},
    {"from-card.plan", TAVREL_TRANSLATE_NOOP("Plan", "卡上的定时写成方案后有错：%1")},
};

}  // namespace

std::string_view PlanWord(std::string_view key) { return LookUpText("Plan", kWords, key); }

}  // namespace core
