#pragma once

#include "core/document/Document.h"

namespace kiv
{
/** One attribute of a document's root or of one of its children, found anew at each use so that it survives loads. */
struct Document::ValueSource final : juce::Value::ValueSource
{
    ValueSource (Document& owner, const juce::Identifier& childId, const juce::Identifier& attributeName,
                 Write writesCountAs);

    juce::var getValue() const override;
    void setValue (const juce::var& newValue) override;

    const juce::Identifier id, attribute;
    const Write write;

private:
    FloatParameter* getParameter() const;

    const juce::WeakReference<Document> document;
};
} // namespace kiv
