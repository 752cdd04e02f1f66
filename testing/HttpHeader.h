// One HTTP header field as it travelled, and the lookups tests make on a list of
// them. Field names compare without regard to case (RFC 9110, section 5.1); a
// list keeps the fields in the order they were sent, repeats included, so a test
// can check both a single value and the order of a repeated field.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace Testing {

struct HttpHeader {
    QByteArray name;
    QByteArray value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = QList<HttpHeader>;

// Every value of the fields called `name`, in the order they appear.
QList<QByteArray> headerValues(const HttpHeaders& headers, QByteArrayView name);

// The first value of the field called `name`, or an empty array when there is none.
QByteArray headerValue(const HttpHeaders& headers, QByteArrayView name);

bool hasHeader(const HttpHeaders& headers, QByteArrayView name);

} // namespace Testing
