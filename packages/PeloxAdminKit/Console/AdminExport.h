// What the admin console's exports write: the panel's figures, users and
// logs as pretty-printed JSON ("stats", "users", "logs") or as CSV, and the
// system log in JSON, CSV or plain text, with or without metadata. Texts
// that leave the app carry no locale: numbers in plain digits, times in ISO
// 8601 UTC. writeExportFile() replaces the file atomically and answers the
// failure's sentence.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace PeloxAdminKit {

QByteArray panelExportJson(const AdminStats& stats, const std::vector<AdminUser>& users,
                           const std::vector<SystemLogEntry>& logs);
// Three blocks separated by a blank line: the figures (field,value), the
// users and the logs, each with its header row.
QByteArray panelExportCsv(const AdminStats& stats, const std::vector<AdminUser>& users,
                          const std::vector<SystemLogEntry>& logs);

// `format` is "JSON", "CSV" or "TXT".
QByteArray logExport(const std::vector<SystemLogEntry>& logs, const QString& format, bool includeMetadata);
// The file suffix of a log export format: "json", "csv" or "txt".
QString logExportSuffix(const QString& format);

// One CSV text field: Coding::csvTextCell (quoted by RFC 4180, and written as
// text where a spreadsheet would run it as a formula).
QString csvField(const QString& text);
QString isoText(Clock::Instant instant);

std::optional<QString> writeExportFile(const QString& path, const QByteArray& bytes);

} // namespace PeloxAdminKit
