/*
 * Renders each projector's caster into a picture of its own, then draws the solid props once more
 * to lay those pictures on them as shadows. update fills beams_, and draw pairs beam i with slide
 * i, so update must run first and the projectors must live until draw is done. draw sets neither
 * blending nor the depth test; it relies on the state it finds.
 */
#include "host/render/scene/Silhouettes.h"

#include "engine/scene/World.h"
#include "host/render/scene/PlainShader.h"
#include "host/render/scene/Tone.h"

namespace host {

using engine::Projector;

namespace {

// The fragment shader repeats this as 1024.0, so that its tap offsets count in texels.
constexpr int kSize = 1024;

constexpr std::string_view kVertexGlsl = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    uniform mat4 uToClip, uToSlide;
    uniform vec4 uBehind;  // The plane through the caster.
    uniform vec3 uSource;
    out vec4 vSlide;
    out vec2 vReached;
    void main() {
        vSlide = uToSlide * vec4(aPosition, 1.0);
        vReached = vec2(dot(uBehind, vec4(aPosition, 1.0)), dot(aNormal, uSource - aPosition));
        gl_Position = uToClip * vec4(aPosition, 1.0);
    }
)";

// A point takes shadow only beyond the caster's plane, facing the source and inside the slide.
// Elsewhere all four channels are 0, which changes nothing when blended with GL_ONE and
// GL_ONE_MINUS_SRC_ALPHA.
constexpr std::string_view kFragmentGlsl = R"(
    in vec4 vSlide;
    in vec2 vReached;
    uniform sampler2D uSlide;
    uniform vec4 uColor;
    out vec4 oColor;
    float tap(vec2 at, float x, float y) { return texture(uSlide, at + vec2(x, y) / 1024.0).r; }
    void main() {
        vec3 at = vSlide.xyz / vSlide.w;
        bool reached = min(vReached.x, vReached.y) > 0.0 && all(lessThan(abs(at), vec3(1.0)));
        vec2 uv = at.xy * 0.5 + 0.5;
        float shadow = (tap(uv, 1.5, 0.5) + tap(uv, -0.5, 1.5) + tap(uv, -1.5, -0.5) + tap(uv, 0.5, -1.5)) / 4.0;
        oColor = vec4(uColor.rgb, 1.0) * (reached ? shadow * uColor.a : 0.0);
    }
)";

View viewOf(const Projector& projector) {
    const Vec3 origin = projector.object().position();
    const glm::mat3 turn = axesOf(projector.object().rotation());
    return projector.width > 0
               ? View::parallel(origin, turn, projector.width, projector.range)
               : View::perspective(origin, turn, projector.angle, 1, projector.range / 500, projector.range);
}

bool casts(const Prop& prop, const Projector& projector) {
    return prop.mesh->object().isWithin(*projector.caster);
}

}  // namespace

Silhouettes::Slide::Slide() : picture(kSize, kSize, GL_R8) { target.attach(GL_COLOR_ATTACHMENT0, picture); }

Silhouettes::Silhouettes()
    : outline_(kPlainVertexGlsl, kPlainFragmentGlsl), shadow_(kVertexGlsl, kFragmentGlsl) {}

void Silhouettes::update(const engine::World& world, Stage& stage) {
    beams_.clear();
    world.forEachLive<Projector>([&](const Projector& projector) {
        if (!projector.caster) return;
        const View view = viewOf(projector);
        Bounds caster = kNoBounds;
        stage.beginList();
        for (const Prop* prop : stage.live()) {
            if (!casts(*prop, projector)) continue;
            stage.list(*prop, Stage::Detail::Fine, view.eye, Stage::Faces::Both);
            caster = joined(caster, prop->bounds);
        }

        // Slides are kept from frame to frame, so one is added only when there are more beams than
        // ever before.
        if (slides_.size() == beams_.size()) slides_.emplace_back();
        slides_[beams_.size()].target.bind();
        // A caster without live props still gets a beam, but its slide stays clear and darkens
        // nothing.
        beams_.push_back({&projector, view, caster.center()});
        glViewport(0, 0, kSize, kSize);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        outline_->use();
        outline_->set("uToClip", view.toClip);
        stage.draw(stage.sendList());
    });
}

void Silhouettes::draw(Stage& stage, const View& view,
                       const std::function<Stage::Detail(const Prop&)>& detailOf) {
    for (std::size_t i = 0; i < beams_.size(); ++i) {
        const Beam& beam = beams_[i];
        stage.beginList();
        for (const Prop* prop : stage.live()) {
            if (!beam.view.sees(prop->bounds) || !view.sees(prop->bounds)) continue;
            // The caster's own far half lies beyond its plane and would otherwise be darkened too.
            if (casts(*prop, *beam.projector) || prop->material().isTransparent()) continue;
            stage.list(*prop, detailOf(*prop), view.eye, Stage::Faces::Front);
        }

        const Vec3 way = beam.view.turn[2];
        slides_[i].picture.bind();
        shadow_->use();
        shadow_->set("uToClip", view.toClip);
        shadow_->set("uToSlide", beam.view.toClip);
        // With way along +Z and the centre at z = 2 the plane is (0, 0, 1, -2): a surface at z = 5
        // gives 3 and can be reached, one at z = 1 gives -1 and cannot.
        shadow_->set("uBehind", Vec4(way, -glm::dot(way, beam.casterCentre)));
        shadow_->set("uSource", beam.view.eye);
        shadow_->set("uColor", toVector(beam.projector->color));
        glEnable(GL_POLYGON_OFFSET_FILL);
        // These triangles lie on ones drawn before, so they are pulled slightly nearer to pass the
        // depth test.
        glPolygonOffset(0, -2);
        stage.draw(stage.sendList());
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

}  // namespace host
