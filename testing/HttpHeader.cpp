/*
 * Looks fields up by a linear scan that ignores the case of names; headerValues collects repeats
 * in list order, while the other two lookups stop at the first match.
 */
#include "testing/HttpHeader.h"

namespace Testing {

namespace detail {

bool sameName(const QByteArray& fieldName, QByteArrayView name) {
    return fieldName.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace detail

QList<QByteArray> headerValues(const HttpHeaders& headers, QByteArrayView name) {
    QList<QByteArray> values;
    for (const HttpHeader& header : headers) {
        if (detail::sameName(header.name, name)) {
            values.append(header.value);
        }
    }
    return values;
}

QByteArray headerValue(const HttpHeaders& headers, QByteArrayView name) {
    for (const HttpHeader& header : headers) {
        if (detail::sameName(header.name, name)) {
            return header.value;
        }
    }
    // A field that is present with an empty value gives the same result; hasHeader tells the two
    // apart.
    return {};
}

bool hasHeader(const HttpHeaders& headers, QByteArrayView name) {
    for (const HttpHeader& header : headers) {
        if (detail::sameName(header.name, name)) {
            return true;
        }
    }
    return false;
}

} // namespace Testing
