#pragma once

// A written report opened for reading back: the outline entries with their
// pages and the document attributes through QtPdf, the text of a page and
// the boxes of its words through pdftotext, and the page drawn as an image.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace PDFLayoutEngine {

// A word of a page with its box, in points from the page's top-left corner.
struct PageWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

struct OutlineEntry {
    QString title;
    int page;
    double y;
};

// A written report opened in QtPdf.
class ReadBack {
public:
    explicit ReadBack(const QByteArray& bytes) {
        path_ = dir_.filePath(QStringLiteral("report.pdf"));
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_EQ(document_.load(path_), QPdfDocument::Error::None);
    }

    int pageCount() const { return document_.pageCount(); }
    QString text(int page) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                         QString::number(page + 1), path_, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    std::vector<PageWord> words(int page) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                         QString::number(page + 1), path_, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        std::vector<PageWord> result;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            result.push_back({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                              match.captured(3).toDouble(), match.captured(4).toDouble()});
        }
        return result;
    }
    QString path() const { return path_; }
    QString meta(QPdfDocument::MetaDataField field) const { return document_.metaData(field).toString(); }

    // The page drawn at one pixel per point on white paper (QtPdf leaves
    // what the page does not paint transparent).
    QImage image(int page) {
        const QSizeF points = document_.pagePointSize(page);
        const QImage drawn = document_.render(page, points.toSize());
        QImage paper(drawn.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.drawImage(0, 0, drawn);
        return paper;
    }

    // The top-level entries, or the entries under the top-level entry `parent`.
    std::vector<OutlineEntry> outline(std::optional<int> parent = std::nullopt) {
        QPdfBookmarkModel model;
        model.setDocument(&document_);
        const QModelIndex under = parent ? model.index(*parent, 0) : QModelIndex();
        std::vector<OutlineEntry> entries;
        for (int row = 0; row < model.rowCount(under); ++row) {
            const auto index = model.index(row, 0, under);
            entries.push_back({index.data(int(QPdfBookmarkModel::Role::Title)).toString(),
                               index.data(int(QPdfBookmarkModel::Role::Page)).toInt(),
                               index.data(int(QPdfBookmarkModel::Role::Location)).toPointF().y()});
        }
        return entries;
    }

private:
    QTemporaryDir dir_;
    QString path_;
    QPdfDocument document_;
};

} // namespace PDFLayoutEngine
