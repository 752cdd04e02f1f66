// A paged onboarding: the pages in showing order (texts, image names and how
// each image is framed) and the text of the button that ends it. threePage()
// builds the usual three pages with fixed ids and framing. Anchors outside 0..1
// lie beyond the image's edges and are kept as given.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace PeloxAuth {

struct OnboardingPage {
    qint64 id = 0;
    QString title;
    QString subtitle;
    QString macImageName;
    QString iosImageName;
    QString iosIconName;
    double zoomScale = 1.0;
    QPointF zoomAnchor{0.5, 0.5};

    bool operator==(const OnboardingPage&) const = default;
};

struct OnboardingConfiguration {
    QList<OnboardingPage> pages;
    QString finalButtonText;

    bool operator==(const OnboardingConfiguration&) const = default;

    static OnboardingConfiguration threePage(QString firstTitle, QString firstSubtitle, QString firstMacImageName,
                                             QString firstIosImageName, QString firstIosIconName, QString secondTitle,
                                             QString secondSubtitle, QString secondMacImageName,
                                             QString secondIosImageName, QString secondIosIconName, QString thirdTitle,
                                             QString thirdSubtitle, QString thirdMacImageName, QString thirdIosImageName,
                                             QString thirdIosIconName, QString finalButtonText);
};

} // namespace PeloxAuth
