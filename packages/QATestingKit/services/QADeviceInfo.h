// What a run can record about the computer it is made on: the machine's
// model and the operating system's name and version.
//
// Rules it keeps:
// - The model is the firmware's product name (/sys/class/dmi/id/product_name):
//   the text before the first NUL, invalid UTF-8 replaced by U+FFFD, blanks
//   at either end removed. A machine whose name cannot be read or is blank
//   (a container, a board without that table) answers the processor
//   architecture the kernel reports ("x86_64"), and "Unknown" without that.
// - The system is the PRETTY_NAME of /etc/os-release, else of
//   /usr/lib/os-release ("Debian GNU/Linux 12 (bookworm)"), its quoting and
//   escapes undone; the last assignment counts. Without a readable, non-empty
//   one it is "Linux" followed by the kernel's release.
// - Nothing fails and nothing is kept: each call reads afresh.
// Any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace QATestingKit {

std::string currentDeviceModel();
std::string currentOSVersion();

namespace DeviceInfo {

inline constexpr const char* productNameFile = "/sys/class/dmi/id/product_name";
QStringList osReleaseFiles();

// The model from the product-name file at `path`, with the fallback above.
std::string deviceModel(const QString& path);
// The system from the first of `files` that names one, with the fallback above.
std::string osVersion(const QStringList& files);
// The PRETTY_NAME an os-release text assigns, unquoted; none when it assigns
// none or an empty one.
std::optional<QString> prettyName(const QByteArray& osRelease);
// The kernel's machine and release ("x86_64", "6.1.0-18-amd64"); empty when unknown.
QString kernelMachine();
QString kernelRelease();

} // namespace DeviceInfo

} // namespace QATestingKit
