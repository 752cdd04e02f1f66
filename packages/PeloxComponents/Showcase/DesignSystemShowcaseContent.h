// All copy of the design system showcase: the masthead's identity, hero and
// key facts, every section's intro, the principles, the typography pull quote,
// the writing rules and the footer. The page is built from one value; each
// section receives only its part. standard() is the page's own vocabulary.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace PeloxComponents::Showcase {

struct DesignSystemShowcaseContent {
    // The product wordmark (prefix, then the accent in the accent colour) and
    // the symbol of its mark.
    struct Identity {
        QString wordmarkPrefix;
        std::optional<QString> wordmarkAccent;
        QString symbolName;
        bool operator==(const Identity&) const = default;
    };
    // The hero sentence (prefix, emphasised middle, suffix) and the paragraph
    // beneath it.
    struct Hero {
        QString prefix;
        QString emphasis;
        QString suffix;
        QString description;
        bool operator==(const Hero&) const = default;
    };
    struct Metadata {
        QStringList lines;
        bool operator==(const Metadata&) const = default;
    };
    // A numbered section's header: running number ("01"), label, heading
    // sentence and intro paragraph.
    struct SectionIntro {
        QString number;
        QString label;
        QString heading;
        QString body;
        bool operator==(const SectionIntro&) const = default;
    };
    struct Principle {
        QString number;
        QString title;
        QString body;
        // A principle is identified by its number.
        const QString& id() const { return number; }
        bool operator==(const Principle&) const = default;
    };
    struct PullQuote {
        QString prefix;
        QString emphasis;
        QString suffix;
        bool operator==(const PullQuote&) const = default;
    };
    // One writing rule: what to do and what not to do.
    struct VoiceLine {
        QString say;
        QString dont;
        // The two texts run together, with no separator.
        QString id() const { return say + dont; }
        bool operator==(const VoiceLine&) const = default;
    };
    struct Footer {
        QString leading;
        QString trailing;
        bool operator==(const Footer&) const = default;
    };

    Identity identity;
    Hero hero;
    Metadata metadata;
    SectionIntro principles;
    QList<Principle> principleCards;
    SectionIntro color;
    SectionIntro typography;
    PullQuote typographyPullQuote;
    SectionIntro spacing;
    SectionIntro iconography;
    SectionIntro components;
    SectionIntro patterns;
    SectionIntro voice;
    QList<VoiceLine> voiceLines;
    Footer footer;

    // The standard content, built once; every call hands out a copy.
    static DesignSystemShowcaseContent standard();

    bool operator==(const DesignSystemShowcaseContent&) const = default;
};

using SectionIntro = DesignSystemShowcaseContent::SectionIntro;

} // namespace PeloxComponents::Showcase
