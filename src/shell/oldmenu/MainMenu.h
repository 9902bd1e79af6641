#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace shell {

/// The older menu: three sides of sprites that dissolve and reappear as the camera swings between them.
class MainMenu : public engine::Component {
public:
    using Object = engine::Ref<engine::SceneObject>;

    Object TapStart;
    Object StartBut, OptBut, ExitBut;
    Object SoundBut, fbBut, BackBut;
    Object YesBut, NoBut, qText;
    Object pBut;
    /// The sound switch when on, and when off.
    std::vector<engine::Picture> soundOpt;
    engine::Ref<engine::Image> LoadingImg;
    Object LoadTxt;

    std::string MenuState = "TAP";
    // The side that has finished appearing, and so takes commands.
    bool mainON = false;
    bool optsON = false;
    bool exit = false;
    bool Music = true;
    /// 0 is sound on.
    int Audio = 0;

    void ButtonClicked(const std::string& but);
    void QuitApp();

    static void describe(engine::Schema<MainMenu>& schema);

private:
    struct Side;
    Side mainSide() const;
    Side optionsSide() const;
    Side exitSide() const;

    void update() override;
    void updateTap();
    void updateMain();
    void updateOptions();
    void updateExit();
    void dissolveMain();

    void enter(const char* state);
    void returnFrom(const Side& side);
    void FocusOnSide(float zoom, float hor, float vert);
    void Invoked();
    engine::Routine FadeImage();
    void Nextlevel();

    /// The progress of the current transition, from 0 to 1.
    float t_ = 0;
};

}  // namespace shell
