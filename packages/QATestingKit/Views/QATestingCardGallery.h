// The testing cards, the progress ring and the animated bar side by side on
// sample figures, for the developer pages: each card in its states (a plan
// under way and complete, sections empty, half and done, items in every
// status, quick tests part-way and done, the banner with and without its
// button).
#pragma once

#include <QWidget>

namespace QATestingKit {

class QATestingCardGallery : public QWidget {
    Q_OBJECT
public:
    explicit QATestingCardGallery(QWidget* parent = nullptr);
};

} // namespace QATestingKit
