/*
 * Holds what is said about holiday calendars and their import, each under a key. HolidayWord looks
 * a key up through LookUpText under the context "Holidays", the context every entry is marked
 * under. Placeholders are numbered, so a caller fills %1, %2 and so on in order. "list.heading",
 * for example, takes six: a list, two words for it, and three day counts.
 */
#include "core/text/HolidayTexts.h"

#include "core/text/Translate.h"
#include "core/text/WordTable.h"

namespace core {

namespace {

// Some keys also appear in the plan table, such as "problem.too-large", "problem.bad-date" and
// "problem.too-many-days". HolidayWord searches only this table, so a key here always means the
// sentence given here. "kind.off" has the same source as the plan table's "kind.day-off", but each
// is translated under its own context. Changing a Chinese source changes what the catalogue must
// match, so the translation has to follow.
constexpr KeyedText kWords[] = {
    {"problem.too-large", TAVREL_TRANSLATE_NOOP("Holidays", "文件太大：节假日文件最多读取 %1 字节。")},
    {"problem.bad-utf8", TAVREL_TRANSLATE_NOOP("Holidays", "文件不是有效的UTF-8文本。")},
    {"problem.not-a-calendar", TAVREL_TRANSLATE_NOOP("Holidays", "不是日历文件：没有 BEGIN:VCALENDAR。")},
    {"problem.truncated", TAVREL_TRANSLATE_NOOP("Holidays", "从这一行开始的部分没有结束（缺少 END），文件不完整。")},
    {"problem.unexpected-end", TAVREL_TRANSLATE_NOOP("Holidays", "这个 END 没有对应的 BEGIN。")},
    {"problem.bad-date", TAVREL_TRANSLATE_NOOP("Holidays", "日期无效，或者日历上没有这一天。")},
    {"problem.bad-duration", TAVREL_TRANSLATE_NOOP("Holidays", "全天事件的时长只能是若干天（P<n>D）或若干周（P<n>W）。")},
    {"problem.end-not-after-start", TAVREL_TRANSLATE_NOOP("Holidays", "结束日期不晚于开始日期。")},
    {"problem.span-too-long", TAVREL_TRANSLATE_NOOP("Holidays", "一个事件不能长于366天。")},
    {"problem.too-many-days", TAVREL_TRANSLATE_NOOP("Holidays", "文件中的日子太多：最多读取100000天。")},
    {"problem.bad-json", TAVREL_TRANSLATE_NOOP("Holidays", "数据集不是有效的JSON。")},
    {"problem.repeated-key", TAVREL_TRANSLATE_NOOP("Holidays", "数据集的同一个对象中同一个字段出现了不止一次。")},
    {"problem.missing-field", TAVREL_TRANSLATE_NOOP("Holidays", "数据集缺少必需的字段（days、date 或 isOffDay）。")},
    {"problem.wrong-type", TAVREL_TRANSLATE_NOOP("Holidays", "数据集中值的类型不对。")},
    {"place.line", TAVREL_TRANSLATE_NOOP("Holidays", "第 %1 行")},
    {"place.line-column", TAVREL_TRANSLATE_NOOP("Holidays", "第 %1 行第 %2 列")},
    // A place and what is wrong there: "第 3 行：日期无效……".
    {"place.sentence", TAVREL_TRANSLATE_NOOP("Holidays", "%1：%2")},
    {"skipped", TAVREL_TRANSLATE_NOOP("Holidays", "忽略 %1 个非全天事件")},
    {"left-out", TAVREL_TRANSLATE_NOOP("Holidays", "其他年份的 %1 天未导入")},
    {"built-in", TAVREL_TRANSLATE_NOOP("Holidays", "%1 年（内置）")},
    {"conflict.in-two-lists", TAVREL_TRANSLATE_NOOP("Holidays", "%1 将同时出现在两个日期表中：%2 和 %3。")},
    {"conflict.list-without-program",
     TAVREL_TRANSLATE_NOOP("Holidays", "%1 将有日期，但对应的特殊程序没有定时。")},
    {"conflict.too-many-days",
     TAVREL_TRANSLATE_NOOP("Holidays", "%1 将有 %2 个日期，一个日期表最多只能有365个日期，所以不能写入。")},
    {"conflict.program-rings",
     TAVREL_TRANSLATE_NOOP("Holidays", "%1 有定时或无法读取，放假日不会静音，所以不能写入。请选择别的日期表，或不选“放假日静音”。")},
    // 放假日静音: the days off ring nothing, through a special program without timers.
    {"silent", TAVREL_TRANSLATE_NOOP("Holidays", "放假日静音")},
    {"silent.program", TAVREL_TRANSLATE_NOOP("Holidays", "%1：新建，没有定时，放假日不响铃")},
    {"refusal.no-such-list", TAVREL_TRANSLATE_NOOP("Holidays", "没有这个日期表：请选第一组程序到第六组程序。")},
    {"refusal.same-list", TAVREL_TRANSLATE_NOOP("Holidays", "放假和调休上班不能导入同一个日期表。")},
    {"refusal.list-unreadable", TAVREL_TRANSLATE_NOOP("Holidays", "%1 已损坏或无法读取，不能导入。")},
    // The command line's preview and its refusals of a year.
    {"kind.off", TAVREL_TRANSLATE_NOOP("Holidays", "放假")},
    {"kind.work", TAVREL_TRANSLATE_NOOP("Holidays", "调休上班")},
    {"list.heading", TAVREL_TRANSLATE_NOOP("Holidays", "%1（%2，%3）：新增 %4 天，删除 %5 天，保留 %6 天")},
    {"year.none", TAVREL_TRANSLATE_NOOP("Holidays", "日历中没有 %1 年的日子。日历中的年份：%2")},
    {"year.not-built-in", TAVREL_TRANSLATE_NOOP("Holidays", "没有内置 %1 年的节假日。内置的年份：%2")},
    {"changed-meanwhile", TAVREL_TRANSLATE_NOOP("Holidays", "%1 在预览之后被其他程序修改了，什么都没有写入，请重新预览。")},
};

}  // namespace

std::string_view HolidayWord(std::string_view key) { return LookUpText("Holidays", kWords, key); }

}  // namespace core
