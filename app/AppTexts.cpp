/*
 * Supplies the window's visible words, each through QCoreApplication::translate in the "App"
 * context, so a loaded translation replaces the Chinese source text; the about text reuses
 * ToolName and ToolVersion so it matches the window title.
 */
#include "app/AppTexts.h"

#include <QCoreApplication>

QString ToolName() { return QCoreApplication::translate("App", "时程播放器使用工具"); }

// QStringLiteral needs a string literal, so TAVREL_VERSION must be defined as one at build time;
// the version is never translated.
QString ToolVersion() { return QStringLiteral(TAVREL_VERSION); }

QString TabCaption(int tab) {
    switch (tab) {
    case 0: return QCoreApplication::translate("App", "一般时程设置");
    case 1: return QCoreApplication::translate("App", "特殊时程设置");
    case 2: return QCoreApplication::translate("App", "特殊日期设置");
    case 3: return QCoreApplication::translate("App", "全卡总览");
    case 4: return QCoreApplication::translate("App", "批量编辑");
    case 5: return QCoreApplication::translate("App", "作息方案");
    // Any index outside 0 to 5 gives an empty caption.
    default: return {};
    }
}

QString StoppedText(const QString& detail) {
    if (detail.isEmpty()) return QCoreApplication::translate("App", "内存不足，这次操作没有完成。");
    // The %1 is filled after translation, so every translation must keep that placeholder.
    return QCoreApplication::translate("App", "发生了意外的错误，这次操作没有完成：%1").arg(detail);
}

ui::DialogTexts ApplicationDialogTexts() {
    return {
        QCoreApplication::translate("App", "信息提示框"),
        ToolName(),
        QCoreApplication::translate("App", "关于 Tavrel"),
        QCoreApplication::translate(
            "App", "%1\n版本 %2\n\n编辑时程播放器从 SD 卡读取的一般时程、特殊时程和特殊日期。")
            .arg(ToolName(), ToolVersion()),
        QCoreApplication::translate("App", "请选择文件夹："),
        QCoreApplication::translate("App", "选择音乐文件"),
        QCoreApplication::translate("App", "音乐文件 (*.MP3 *.WMA *.WAV *.AAC *.OGG *.APE *.FLA)"),
        QCoreApplication::translate("App", "保存"),
        QCoreApplication::translate("App", "放弃"),
        QCoreApplication::translate("App", "取消"),
        QCoreApplication::translate("App", "是"),
        QCoreApplication::translate("App", "否"),
    };
}
