#pragma once

#include <algorithm>
#include <vector>

#include "localisation/MultiLangComponent.h"
#include "localisation/Switches.h"

// Each switcher hands the current language's asset to one engine component of its own object.
namespace Ostrevel {

template <class Record>
class Switcher : public MultiLangComponent {
public:
    /// Of two records for one language, the earlier counts.
    std::vector<Record> translations;

    void Refresh() final {
        const auto found = std::ranges::find(translations, currentLanguage(), &Record::lang);
        apply(found == translations.end() ? Record{} : *found);
    }

    template <class Self>
    static void describe(engine::Schema<Self>& schema) {
        MultiLangComponent::describeLanguage(schema);
        schema.field("translations", &Switcher::translations);
    }

private:
    virtual void apply(const Record& entry) = 0;
};

class MultiLangImage : public Switcher<SwitchSprite> {
    void apply(const SwitchSprite& entry) override;
};

class MultiLangSpriteRenderer : public Switcher<SwitchSprite> {
    void apply(const SwitchSprite& entry) override;
};

class MultiLangRawImage : public Switcher<SwitchTexture> {
    void apply(const SwitchTexture& entry) override;
};

/// Writes into the shared material, so every mesh that uses it follows. Like every switcher it shows the
/// current language from its start: a Russian game never shows its Kazakh texture first.
class MultiLangMaterial : public Switcher<SwitchTexture> {
public:
    bool setEmission = true;

    static void describe(engine::Schema<MultiLangMaterial>& schema);

private:
    void apply(const SwitchTexture& entry) override;
};

class MultiLangMesh : public Switcher<SwitchMesh> {
    void apply(const SwitchMesh& entry) override;
};

/// Changes the clip, and neither starts nor stops it.
class MultiLangAudio : public Switcher<SwitchAudio> {
    void apply(const SwitchAudio& entry) override;
};

class MultiLangVideo : public Switcher<SwitchVideo> {
    void apply(const SwitchVideo& entry) override;
};

/// A short text that stands in the scene instead of the label table.
using MultiLangSimpleTextBase = Switcher<SwitchText>;

class MultiLangSimpleTextUI : public MultiLangSimpleTextBase {
    void apply(const SwitchText& entry) override;
};

class MultiLangSimpleTextMesh : public MultiLangSimpleTextBase {
    void apply(const SwitchText& entry) override;
};

}  // namespace Ostrevel
