// A form of a caller's fields with, under them, what is wrong: a "Please
// check" section with one row per message, in order (equal messages each get
// a row), each row a warning symbol and the message in the theme's danger
// colour, wrapping instead of being cut. With no messages only the fields show.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QStringList>
#include <QWidget>

class QVBoxLayout;

namespace PeloxPatternKit {

class ValidatedForm : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // `fields` is owned by the form.
    explicit ValidatedForm(QWidget* fields, QWidget* parent = nullptr);

    QWidget* fields() const { return m_fields; }
    const QStringList& messages() const { return m_messages; }
    void setMessages(const QStringList& messages);

private:
    QWidget* m_fields = nullptr;
    QWidget* m_section = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QStringList m_messages;
};

} // namespace PeloxPatternKit
