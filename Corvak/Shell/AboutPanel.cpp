#include "Corvak/Shell/AboutPanel.h"

#include "platform/AppInfo/PropertyList.h"

#include <QMessageBox>

namespace Corvak::AboutPanel {

QString version(const AppInfo::PropertyList& list) {
    return list.string(QStringLiteral("CFBundleShortVersionString")).value_or(QStringLiteral("1.0.0"));
}

QString build(const AppInfo::PropertyList& list) {
    return list.string(QStringLiteral("CFBundleVersion")).value_or(QStringLiteral("1"));
}

void show(const AppInfo::PropertyList& list, QWidget* parent) {
    QMessageBox::about(parent, QStringLiteral("About Corvak"),
                       QStringLiteral("<h3>Corvak</h3><p>Version %1 (%2)</p>")
                           .arg(version(list).toHtmlEscaped(), build(list).toHtmlEscaped()));
}

} // namespace Corvak::AboutPanel
