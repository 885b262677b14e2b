// The PDF report read back as a person reads it, in both languages: every page rendered to a
// picture in the test's output folder, and its text checked for what a signed report needs and
// for labels that were cut or drawn over each other.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include "OverviewFixture.h"
#include "app/Translation.h"
#include "core/card/CardFiles.h"
#include "core/fs/FileSystem.h"
#include "core/schedule/ScheduleFile.h"
#include "pages/overview/CardOverview.h"
#include "pages/overview/OverviewReport.h"
#include "support/TempFolder.h"

namespace overviewtest {
namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Words with nothing but blanks around them, as pdftotext -layout sets them.
bool HasWord(const QString& text, const QString& word) {
    return text.contains(
        QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word))));
}

struct ReportCase {
    const char* name;
    Language language;
    const char* pageOf;                // the foot of page 1, "%1" the count
    std::vector<const char*> present;  // each somewhere in the text, blanks left out
    const char* weekdays;              // the weekdays of a timer from Monday to Friday, as one cell
};

const ReportCase kReportCases[] = {
    {"Chinese",
     Language::Chinese,
     "第 1 页 / 共 %1 页",
     {"第一实验小学全卡总览报告", "制作时间：", "审核人：", "日期：", "音乐定时", "收音定时", "电源定时", "1月", "12月",
      "特殊日期（格中数字为日期表编号）", "这些日子运行SPSCH02.DAT第二组程序",
      "这些日子静音（SPSCH03.DAT第三组程序没有定时）", "SPSCH03.DAT第三组程序：静音，没有定时"},
     "一二三四五"},
    {"English",
     Language::English,
     "Page 1 of %1",
     {"第一实验小学CardOverviewReport", "Made:", "Reviewedby:", "Date:", "Music", "Radio", "Power", "Jan", "Dec",
      "Specialdates(acellshowsthenumbersofthedatelistsholdingit)", "onthesedaysSPSCH02.DATProgram2runs",
      "thesedaysaresilent(SPSCH03.DATProgram3hasnotimers)", "SPSCH03.DATProgram3:silent,notimers"},
     "Mo Tu We Th Fr"},
};

class ReportText : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportText, NothingIsCutAndEverythingToSignIsThere) {
#ifdef _WIN32
    GTEST_SKIP() << "the report is read back with poppler's tools, which only the Linux builds have";
#endif
    const ReportCase& c = GetParam();
    const LanguageScope scope(c.language);
    ASSERT_TRUE(scope.Ok());
    testsupport::TempFolder card;
    WriteSampleCard(card.path());
    // A radio timer on seven zones: its zone list once ran into its frequency.
    core::TimerData radio;
    radio.record.mode = core::kRadioTimer;
    radio.record.startHour = 12;
    radio.record.endHour = 13;
    radio.record.weekdays = core::kMondayToFriday;
    radio.record.power = core::kPower1;
    radio.record.zones = 0x7F;
    radio.record.frequency = 9010;
    ASSERT_TRUE(core::AppendTimer(core::SystemFileSystem(),
                                  core::CardFilePath(card.path(), core::CardFileKind::GeneralSchedule, 1),
                                  radio)
                    .ok());

    // SDATE03's days ring nothing, on purpose: a silence, not a missing file.
    testsupport::WriteFileBytes(core::CardFilePath(card.path(), core::CardFileKind::SpecialSchedule, 2),
                                core::SilentProgramFile(2));

    const pages::CardOverview overview = pages::LoadCardOverview(core::SystemFileSystem(), card.path());
    const QDir output(QDir::current().filePath(QStringLiteral("report-pages")));
    QDir().mkpath(output.path());
    const QString pdf = output.filePath(QStringLiteral("report-%1.pdf").arg(QString::fromUtf8(c.name)));
    ASSERT_TRUE(pages::WriteReport(pdf, overview, QStringLiteral("第一实验小学")));
    // Every page as a picture beside it, to look at.
    Output(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
            output.filePath(QStringLiteral("report-%1").arg(QString::fromUtf8(c.name)))});

    const QString layout =
        Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_FALSE(layout.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
    QStringList pageTexts = layout.split(QLatin1Char('\f'));
    while (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty()) pageTexts.removeLast();
    const int pageCount = static_cast<int>(pageTexts.size());
    ASSERT_GT(pageCount, 1);
    for (int page = 0; page < pageCount; ++page) {
        SCOPED_TRACE(page + 1);
        QString foot = QString::fromUtf8(c.pageOf).arg(pageCount);
        foot.replace(QStringLiteral(" 1 "), QStringLiteral(" %1 ").arg(page + 1));
        // pdftotext leaves out the blanks between Chinese characters and digits: compare without any.
        const QRegularExpression blanks(QStringLiteral("\\s"));
        EXPECT_TRUE(QString(pageTexts[page]).remove(blanks).contains(foot.remove(blanks)))
            << foot.toStdString();
    }

    // The four hour labels of the week pictures, whole.
    for (const char* hour : {"12:00", "16:00", "20:00", "24:00"}) EXPECT_TRUE(HasWord(layout, hour)) << hour;
    // Cells side by side, never run into each other.
    EXPECT_TRUE(layout.contains(QString::fromUtf8(c.weekdays))) << c.weekdays;
    EXPECT_FALSE(layout.contains(QStringLiteral("7,90.1"))) << "zones and frequency run together";
    EXPECT_FALSE(layout.contains(QStringLiteral("790.1"))) << "zones and frequency run together";
    EXPECT_TRUE(layout.contains(QStringLiteral("a.mp3"))) << "the music files by name";
    if (c.language == Language::English) {
        EXPECT_TRUE(layout.contains(QStringLiteral("Card: ") + QString::fromStdString(card.path())));
        EXPECT_FALSE(layout.contains(QRegularExpression(QStringLiteral("\\bM\\d{1,2}\\b"))))
            << "months by name";
    }
    QString compact = layout;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* part : c.present) EXPECT_TRUE(compact.contains(QString::fromUtf8(part))) << part;
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportText, ::testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace overviewtest
