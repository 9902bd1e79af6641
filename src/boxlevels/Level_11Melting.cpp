/*
 * Runs the colour mixer and the foundry in three stages held in MeltState. The player toggles red,
 * green and blue; when the mix is the one that the stage asks for, HoloBut is offered, and Melting
 * then carries the stage out. Stage 1 melts the cube, stage 2 pours the key, and stage 3 opens the
 * slot that holds it. meltCube and pourKey move MeltState on part-way through their animations.
 */
#include "boxlevels/Level_11.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "engine/visual/Light.h"
#include "engine/visual/Mesh.h"

namespace boxlevels {
namespace {

// The order must be that of the Channel enum, as one index serves the name, BColors, CButs and the
// single-colour looks in ButsColors.
constexpr std::string_view kColourButtons[] = {"RedBut", "GreenBut", "BlueBut"};
constexpr int kOffLook = 7;

/// Which channels are on, the look that their displays take, and the stage that asks for it.
struct Mix {
    std::array<bool, 3> channels;
    int look;
    // MeltState starts at 1, so the default 0 marks a mix that no stage accepts.
    int stage = 0;
};

// Stage 1 wants red and green, stage 2 blue alone, stage 3 all three. All off has no row, so
// CheckColorMix then changes nothing.
constexpr Mix kMixes[] = {
    {{true, false, false}, 0},   {{false, true, false}, 1}, {{false, false, true}, 2, 2},
    {{true, true, false}, 3, 1}, {{true, false, true}, 4},  {{false, true, true}, 5},
    {{true, true, true}, 6, 3},
};

struct ChannelHeights {
    float raised;
    float sunk;
};

// One row for each of the MeltChannels, in the same order.
constexpr ChannelHeights kChannels[] = {
    {0.1108217f, -0.04693782f}, {0.110322f, -0.02793348f}, {0.1093217f, -0.01390254f},
    {0.1083218f, 0.01271164f},  {0.1086218f, 0.03141212f},
};

engine::Animation& animationOf(const engine::Ref<engine::SceneObject>& part) {
    return part->get<engine::Animation>();
}

}  // namespace

void Level_11::describeMelting(engine::Schema<Level_11>& schema) {
    using S = Level_11;
    schema.required("FocusMeltCut", &S::FocusMeltCut).required("FocusSlotCut", &S::FocusSlotCut);
    schema.required("HoloBut", &S::HoloBut).required("Cblue", &S::Cblue).required("Cwhite", &S::Cwhite);
    schema.required("CButs", &S::CButs).required("ButsColors", &S::ButsColors);
    schema.required("Melt_Cube", &S::Melt_Cube).required("Melt_Liquid", &S::Melt_Liquid);
    schema.required("MeltStream", &S::MeltStream)
        .required("Filler", &S::Filler)
        .required("porshen", &S::porshen);
    schema.required("MeltChannels", &S::MeltChannels).required("MeltSlot", &S::MeltSlot);
    schema.required("MeltedKey", &S::MeltedKey).watch("MeltState", &S::MeltState);
    schema.method("ColorChange", &S::ColorChange).method("Melting", &S::Melting);
}

void Level_11::ColorChange(engine::SceneObject& but) {
    for (int channel = 0; channel < Channels; ++channel) {
        if (but.name() != kColourButtons[channel]) continue;
        BColors[channel] = !BColors[channel];
        // Shows the channel's own colour at once; the mixed one follows a second later. With red
        // on, adding green gives look 1 here, then look 3 on both displays.
        but.get<engine::Mesh>().setMaterial(ButsColors[BColors[channel] ? channel : kOffLook]);
    }
    callAfter(1, &Level_11::CheckColorMix);
}

void Level_11::CheckColorMix() {
    for (const Mix& mix : kMixes) {
        if (mix.channels != BColors) continue;
        for (int channel = 0; channel < Channels; ++channel) {
            if (BColors[channel]) CButs[channel]->get<engine::Mesh>().setMaterial(ButsColors[mix.look]);
        }
        // Withdraws the button as well as offering it: at stage 1, adding blue to red and green
        // makes stage 3's mix and takes the button away.
        offer({HoloBut}, mix.stage == MeltState);
    }
}

void Level_11::Melting() {
    if (CurrentFocus != "focus_sens" || !CubePlaced) return;
    FocusOnElement(MeltState == 3 ? *FocusSlotCut : *FocusMeltCut);
    engine::playSound(*MainPad);
    offer({HoloBut}, false);
    if (MeltState == 1) {
        run(meltCube());
    } else if (MeltState == 2) {
        moveChannels(true);
        run(pourKey());
    } else {
        moveChannels(false);
        // The last channel to move starts after 0.4 s and takes 0.2 s, so all have sunk by 0.6 s,
        // before the slot opens.
        callAfter(1, &Level_11::OpenMeltSlot);
    }
}

void Level_11::enterStage(int stage, engine::Color button, engine::Color light) {
    MeltState = stage;
    // A check that was still waiting when the button was pressed may have lit it for the stage before.
    offer({HoloBut}, false);
    HoloBut->get<engine::Sprite>().color = button;
    // The light must be the first child of HoloBut.
    HoloBut->child(0).get<engine::Light>().color = light;
}

// They rise from the first to the last, and sink the other way.
void Level_11::moveChannels(bool up) {
    const int last = static_cast<int>(MeltChannels.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const float height = up ? kChannels[i].raised : kChannels[i].sunk;
        const float delay = 0.1f * static_cast<float>(up ? i : last - i);
        tween(*MeltChannels[i]).moveTo({.y = height}).time(0.2f).delay(delay).ease("linear");
    }
}

engine::Routine Level_11::meltCube() {
    co_await engine::seconds(1);
    Melt_Liquid->setActive(true);
    engine::playSound(*MeltChannels[0]);
    animationOf(Melt_Cube).play();
    animationOf(Melt_Liquid).play();
    // From here a colour check compares with stage 2, though the cube is hidden only 2.5 s later.
    enterStage(2, Cblue, engine::kBlue);

    co_await engine::seconds(2.5f);
    Melt_Cube->setActive(false);
}

engine::Routine Level_11::pourKey() {
    // Counted from the start: at 2 s the stage changes, at 2.5 the liquid lifts, at 3 the stream
    // runs, at 3.5 the filler shows, at 4 the liquid flows, at 5 the key replaces it, and at 7 the
    // stream and filler are hidden.
    co_await engine::seconds(2);
    enterStage(3, Cwhite, engine::kWhite);

    co_await engine::seconds(0.5f);
    animationOf(Melt_Liquid).play("lift_melt");
    animationOf(porshen).play();

    co_await engine::seconds(0.5f);
    MeltStream->setActive(true);
    animationOf(MeltStream).play();

    co_await engine::seconds(0.5f);
    Filler->setActive(true);
    animationOf(Filler).play();

    co_await engine::seconds(0.5f);
    animationOf(Melt_Liquid).play("melt_flow");

    co_await engine::seconds(1);
    Melt_Liquid->setActive(false);
    MeltedKey->setActive(true);
    animationOf(MeltStream).play("end_melt_stream");

    co_await engine::seconds(2);
    MeltStream->setActive(false);
    Filler->setActive(false);
}

void Level_11::OpenMeltSlot() {
    setHint(106_label);
    animationOf(MeltSlot).play();
    engine::playSound(*MeltSlot);
    tween(*MeltedKey).moveTo({.y = 0.106f}).time(0.2f).delay(1).ease("linear");
    // Opens the way to the key, which update offers only at focus_slot.
    FocusSlot->setActive(true);
}

}  // namespace boxlevels
