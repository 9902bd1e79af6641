/*
 * Turns the words of a recipe's layer into a Layer: layerOf copies the preset of a voice, and
 * setKey then overwrites one field at a time. Tables map a name to a preset, or to a field with
 * its range, so a new number or curve needs only a new entry. Pitch is handled apart, since its
 * words go through toHertz and have no range here.
 */
#include "foley/LayerKeys.h"

#include <map>
#include <stdexcept>

#include "foley/Voices.h"
#include "foley/Words.h"

namespace foley {
namespace {

// Fields that a preset leaves out keep the defaults of Layer, so "sine" lasts 0.3 s with a release
// of 0.02 s. The named fields must stay in the order in which Layer declares them.
const std::map<std::string, Layer> kVoices{
    {"wood", {.voice = wood, .attack = 0.0004, .release = 0.004}},
    {"stone", {.voice = stone, .attack = 0.0004, .release = 0.004}},
    {"metal", {.voice = metal, .attack = 0.0002, .release = 0.004}},
    {"glass", {.voice = glass, .attack = 0.0002, .release = 0.004}},
    {"coin", {.voice = coin, .attack = 0.0002, .release = 0.004}},
    {"bell", {.voice = bell, .length = 2, .attack = 0.001}},
    {"musicbox", {.voice = musicBox, .length = 1.2, .attack = 0.001, .release = 1}},
    {"marimba", {.voice = marimba, .length = 0.6, .release = 0.4}},
    {"piano", {.voice = piano, .length = 1.5, .attack = 0.004, .release = 0.5}},
    {"harp", {.voice = harp, .length = 1.2, .attack = 0.003, .release = 0.8}},
    {"flute", {.voice = flute, .length = 1, .attack = 0.12, .release = 0.2}},
    {"pad", {.voice = pad, .length = 3, .attack = 1.2, .release = 1.2}},
    {"sine", {.voice = sine}},
    {"square", {.voice = square}},
    {"saw", {.voice = saw}},
    {"noise", {.voice = noise}},
    {"creak", {.voice = creak, .q = 12, .rate = {{60}}}},
};

template <class Value>
struct Key {
    // Names a field without a layer; setKey applies it to the layer at hand.
    Value Layer::*member;
    double least, most;
};

// The ranges bind what a recipe writes, not the defaults. decay, below and above start at 0, which
// the mix takes as off, but their least values lie higher, so a recipe turns them off by leaving
// the key out.
const std::map<std::string, Key<double>> kNumbers{
    {"at", {&Layer::at, 0, 120}},          {"length", {&Layer::length, 0.002, 120}},
    {"gain", {&Layer::gain, -60, 20}},     {"pan", {&Layer::pan, -1, 1}},
    {"bright", {&Layer::bright, 0, 1}},    {"q", {&Layer::q, 0.1, 200}},
    {"rough", {&Layer::rough, 0, 1}},      {"attack", {&Layer::attack, 0, 30}},
    {"release", {&Layer::release, 0, 30}}, {"decay", {&Layer::decay, 0.001, 60}},
    {"below", {&Layer::below, 20, 17000}}, {"above", {&Layer::above, 20, 17000}},
    {"times", {&Layer::times, 1, 2000}},   {"over", {&Layer::over, 0, 120}},
    {"vary", {&Layer::vary, 0, 36}},       {"fade", {&Layer::fade, -60, 60}},
    {"rise", {&Layer::rise, -48, 48}},
};

const std::map<std::string, Key<Curve>> kCurves{
    {"rate", {&Layer::rate, 0, 5000}},
    {"shape", {&Layer::shape, 0, 1}},
    {"every", {&Layer::every, 0, 60}},
};

// Each word between commas becomes one point, so "20,60" gives a curve of two points. For a curve
// in kCurves the range holds for each point by itself.
template <class Read>
Curve toCurve(const std::string& value, Read read) {
    Curve curve;
    for (const std::string& word : split(value, ',')) curve.points.push_back(read(word));
    if (curve.points.empty()) throw std::runtime_error("a value is missing");
    return curve;
}

}  // namespace

Layer layerOf(const std::string& voice) {
    if (!kVoices.contains(voice)) throw std::runtime_error("unknown voice '" + voice + "'");
    return kVoices.at(voice);
}

void setKey(Layer& layer, const std::string& key, const std::string& value) {
    if (key == "pitch") {
        layer.pitch = toCurve(value, toHertz);
    } else if (kNumbers.contains(key)) {
        const Key<double>& number = kNumbers.at(key);
        layer.*number.member = toNumber(value, number.least, number.most);
    } else if (kCurves.contains(key)) {
        const Key<Curve>& curve = kCurves.at(key);
        layer.*curve.member =
            toCurve(value, [&](const std::string& word) { return toNumber(word, curve.least, curve.most); });
    } else {
        throw std::runtime_error("unknown key '" + key + "'");
    }
}

}  // namespace foley
