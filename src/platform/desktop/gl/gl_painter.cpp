/*
 * Draws lists of batches into OpenGL framebuffers and puts off clears until something needs them.
 * Draw finishes what waits of the surface's clear, streams the frame's uniforms, geometry and
 * instances into buffers, then sets for each batch the state that differs from `applied`, and
 * DrawBatch issues one call per chosen pass. The clears share two records, `waiting` and
 * `clearedDepth`, which belong to no single painter. Both name framebuffers by number, so they
 * must be forgotten when a framebuffer is deleted or the context ends.
 */
#include "platform/desktop/gl/gl_painter.h"

#include <algorithm>
#include <cstdlib>

#include <GLES3/gl3.h>

#include "platform/core/first_use.h"
#include "platform/core/time.h"
#include "platform/graphics/light.h"
#include "platform/graphics/render_settings.h"
#include "platform/scene/transform.h"

namespace {

/// The shaders' times start again every hour, which a float in a shader holds to the microsecond where a month of
/// uptime would step by a quarter second. Whatever a shader moves by the time therefore repeats within the hour.
constexpr double shaderTimePeriod = 3600;

// The remainder is taken in double and narrowed afterwards, so no precision is lost to the hours
// before: 7265.5 seconds become 65.5.
float ToShaderTime(double seconds) { return static_cast<float>(std::fmod(seconds, shaderTimePeriod)); }

/// Mirrors the Frame block of common.inc.
struct FrameUniforms {
    // The order is part of the layout: std140 aligns a vec3 to 16 bytes, so a float follows each
    // Vector3 to fill its last four. cameraPosition starts at byte 128 and isOrthographic at 140,
    // which puts toLight at 144. A change here needs the same change in the shaders' block.
    Matrix4x4 worldToClip;
    Matrix4x4 worldToView;
    Vector3 cameraPosition;
    float isOrthographic = 0;
    Vector3 toLight = Vector3::up;
    float time = ToShaderTime(Time::GetPreciseTime());
    Vector3 lightColor;
    float unscaledTime = ToShaderTime(Time::GetPreciseUnscaledTime());
    Vector3 ambientAbove;
    float fogScale = 0;
    Vector3 ambientBelow;
    float fogOffset = 0;
    Color fogColor = RenderSettings::fogColor;
    Rect viewport;
};

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// Without a main light, toLight and lightColor keep the defaults of FrameUniforms.
FrameUniforms DescribeFrame(const View& view, PixelRect area) {
    FrameUniforms frame{view.worldToClip, view.worldToView, view.position, view.isOrthographic ? 1.0f : 0.0f};
    if (const Ref<Light> light = Light::GetMain()) {
        frame.toLight = -light->GetTransform().GetForward();
        frame.lightColor = Rgb(light->color) * light->intensity;
    }
    frame.ambientAbove = Rgb(RenderSettings::ambientLight);
    // Under a sky the light from below is half of that from above, so 0.4 gives 0.2; in other
    // modes both are the same.
    frame.ambientBelow = frame.ambientAbove * (RenderSettings::ambientMode == AmbientMode::Sky ? 0.5f : 1);
    if (RenderSettings::fog) {
        // Distance * fogScale + fogOffset runs from 0 where the fog starts to 1 where it ends: 10
        // and 50 give 0.025 and -0.25. The lower limit keeps the division finite when both
        // distances are equal. Without fog both stay 0.
        frame.fogScale = 1 / std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 1e-3f);
        frame.fogOffset = -RenderSettings::fogStartDistance * frame.fogScale;
    }
    frame.viewport = {float(area.x), float(area.y), float(area.width), float(area.height)};
    return frame;
}

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

void SetScissors(std::optional<PixelRect> area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (area) glScissor(area->x, area->y, area->width, area->height);
}

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

/// A part of the viewport, in the framebuffer.
PixelRect Offset(const PixelRect& part, const PixelRect& viewport) {
    return {part.x + viewport.x, part.y + viewport.y, part.width, part.height};
}

// The overlap of both, or all of `area` without a clip. A clip of {0, 0, 100, 100} and an area of
// {80, 20, 50, 50} give {80, 20, 20, 50}. Rectangles that don't meet give a size of 0 rather than
// a negative one, which glScissor would refuse.
PixelRect Within(const std::optional<PixelRect>& clip, const PixelRect& area) {
    if (!clip) return area;
    const int left = std::max(clip->x, area.x), bottom = std::max(clip->y, area.y);
    const int right = std::min(clip->x + clip->width, area.x + area.width);
    const int top = std::min(clip->y + clip->height, area.y + area.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

}  // namespace

// The values stand in the order in which RasterState declares its fields, so the two must change
// together.
GlPainter::RasterState GlPainter::RasterState::Of(const Material& material, bool isFlat, bool isClockwise) {
    return {material.IsBlended(),
            material.sourceBlend,
            material.destinationBlend,
            !isFlat && (material.depthTest || material.depthWrite),
            material.depthTest,
            material.depthWrite,
            !isFlat && material.cull != CullMode::Off,
            material.cull == CullMode::Front,
            isClockwise};
}

void GlPainter::RasterState::Apply() const {
    const GLenum source = ToGl(sourceBlend), destination = ToGl(destinationBlend);
    Switch(GL_BLEND, blends);
    // Alpha times alpha would punch holes into an opaque render texture.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
    // Switching the test off stops the writing as well.
    Switch(GL_DEPTH_TEST, usesDepth);
    // A material that writes depth without testing it keeps the test on, and lets every fragment
    // pass it.
    glDepthFunc(testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(writesDepth);
    Switch(GL_CULL_FACE, culls);
    glCullFace(cullsFront ? GL_FRONT : GL_BACK);
    glFrontFace(isClockwise ? GL_CW : GL_CCW);
}

namespace {

/// A clear that ClearLater holds back, of the whole of one surface.
struct WaitingClear {
    unsigned framebuffer = 0;
    std::optional<Color> color;
    bool depth = false;
};

WaitingClear waiting;
/// The surface whose whole depth is as a clear left it, which another clear of its depth would not change.
std::optional<unsigned> clearedDepth;

/// Shaders, between commas, whose draws shade a single pixel while all their vertices are still worked through, so
/// that what a frame then saves is what their pixels cost. For measuring; docs/performance.md tells how.
constexpr const char* unshadedVariable = "VELTRANE_UNSHADED";

/// A driver that runs on a thread of its own copies a call's data to hand it over, but only up to a few kilobytes: a
/// larger upload makes the game's thread wait, and then do the driver's pending work itself.
constexpr std::size_t streamPieceBytes = 4096;

// Replaces the buffer's content piece by piece: 10000 bytes go as 4096, 4096 and 1808. The buffer
// stays bound to `target`, and an empty list leaves it with no storage.
template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(target, buffer);
    const std::size_t size = values.size() * sizeof(T);
    // Fresh storage lets draws still pending keep the old content, so the writes below need not
    // wait for them.
    glBufferData(target, size, nullptr, GL_STREAM_DRAW);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
    for (std::size_t at = 0; at < size; at += streamPieceBytes) {
        glBufferSubData(target, at, std::min(streamPieceBytes, size - at), bytes + at);
    }
}

}  // namespace

GlPainter::GlPainter() {
    if (const char* names = std::getenv(unshadedVariable)) {
        for (const std::string& name : Text::Split(names, ",")) unshaded.insert(Text::Trim(name));
    }
    // The vertex array records the attribute pointers set here, so Draw need only bind it again.
    // The constant normal below is not part of it but of the context, and serves whichever array
    // has no normals enabled.
    glBindVertexArray(geometryArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    VertexLayout::SetVertices(sizeof(Vertex));
    // Geometry has no normals: it is lit as if it faced the sky.
    glVertexAttrib3f(static_cast<GLuint>(Attribute::Normal), 0, 1, 0);
}

void GlPainter::Clear(const Surface& surface, std::optional<Color> color, bool depth) {
    // A clear that waits for this surface has to come first, or it would later wipe out this one.
    FinishClears(surface, true);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    // glClear obeys both the scissors and the depth mask, and an earlier draw may have left either
    // in the way.
    SetScissors(surface.isWhole ? std::nullopt : std::optional(surface.area));
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
    // A clear of a part says nothing about the rest of the depth, so it is not noted.
    if (depth && surface.isWhole) clearedDepth = surface.framebuffer;
}

void GlPainter::ClearLater(const Surface& surface, std::optional<Color> color, bool depth) {
    // There is room for one waiting surface, so a clear of another one, or of a mere part, first
    // carries out what waits.
    if (!surface.isWhole || surface.framebuffer != waiting.framebuffer) FinishClears(true);
    if (!surface.isWhole) return Clear(surface, color, depth);
    waiting.framebuffer = surface.framebuffer;
    // Clears of the same surface merge: red with depth, then blue without, leaves one clear to
    // blue with depth.
    if (color) waiting.color = color;
    waiting.depth = waiting.depth || (depth && clearedDepth != surface.framebuffer);
}

void GlPainter::FinishClears(bool depth) {
    // `waiting` is emptied before Clear runs, because Clear calls FinishClears again, which must
    // then find nothing to do.
    const WaitingClear done = std::exchange(waiting, {});
    if (done.color || (depth && done.depth)) Clear({done.framebuffer}, done.color, depth && done.depth);
}

void GlPainter::FinishClears(const Surface& surface, bool depth) {
    if (surface.framebuffer != waiting.framebuffer || !(waiting.color || (depth && waiting.depth))) return;
    // A draw that ignores depth needs just the colour now. The depth's clear is put back to wait,
    // and is saved altogether if no later draw tests or writes depth.
    const bool keepsDepth = waiting.depth && !depth;
    FinishClears(depth);
    if (keepsDepth) waiting = {surface.framebuffer, std::nullopt, true};
}

void GlPainter::Discard(const Surface& surface, bool color) {
    // Invalidated depth is undefined, so it no longer counts as cleared, and the next clear of it
    // must really be done.
    if (clearedDepth == surface.framebuffer) clearedDepth.reset();
    if (surface.framebuffer == waiting.framebuffer) {
        waiting.depth = false;
        if (color) waiting.color.reset();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    // The window's own buffers have names of their own.
    const bool isWindow = surface.framebuffer == 0;
    // Colour comes last, so that a count of 2 below leaves it out.
    const std::array<GLenum, 3> attachments{GLenum(isWindow ? GL_DEPTH : GL_DEPTH_ATTACHMENT),
                                            GLenum(isWindow ? GL_STENCIL : GL_STENCIL_ATTACHMENT),
                                            GLenum(isWindow ? GL_COLOR : GL_COLOR_ATTACHMENT0)};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, color ? 3 : 2, attachments.data());
}

void GlPainter::Forget(unsigned framebuffer) {
    if (clearedDepth == framebuffer) clearedDepth.reset();
    if (waiting.framebuffer == framebuffer) waiting = {};
}

void GlPainter::ForgetAll() {
    clearedDepth.reset();
    waiting = {};
}

void GlPainter::Copy(const Surface& from, const Surface& to) {
    FinishClears(from, false);
    // A clear still waiting for the target would otherwise run after the copy and erase it. Depth
    // may go on waiting on both sides, as only colour is copied.
    FinishClears(to, false);
    const PixelRect &a = from.area, &b = to.area;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    // The scissors would cut the blit as well.
    SetScissors(std::nullopt);
    // The blit takes opposite corners, not sizes. Areas of equal size are copied pixel for pixel,
    // others are smoothed.
    glBlitFramebuffer(a.x, a.y, a.x + a.width, a.y + a.height, b.x, b.y, b.x + b.width, b.y + b.height,
                      GL_COLOR_BUFFER_BIT, a.width == b.width && a.height == b.height ? GL_NEAREST : GL_LINEAR);
}

void GlPainter::Draw(const DrawList& list, const Surface& surface, const PaintOptions& options) {
    // Returning here leaves the surface's clear waiting, since nothing is drawn on it.
    if (list.GetBatches().empty()) return;
    // Whether a material in the list has the given flag set; a flat draw uses no depth, so then
    // none counts.
    const auto any = [&](bool Material::*test) {
        return !options.isFlat && std::ranges::any_of(list.GetBatches(), [&](const DrawList::Batch& batch) {
            return batch.style.material->*test;
        });
    };
    FinishClears(surface, any(&Material::depthTest) || any(&Material::depthWrite));
    // This must follow FinishClears, which may itself have just noted the depth as cleared. The
    // draws below are about to write it.
    if (any(&Material::depthWrite) && clearedDepth == surface.framebuffer) clearedDepth.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.area.x, surface.area.y, surface.area.width, surface.area.height);
    SetScissors(options.clip);
    applied = {};
    Upload(list, surface);
    // Tracks what glScissor was last given, so that batches with the same clip don't set it again.
    std::optional<PixelRect> scissors = options.clip;
    for (const DrawList::Batch& batch : list.GetBatches()) {
        PaintOptions drawn = options;
        if (batch.shown) {
            if (batch.shown->width <= 0 || batch.shown->height <= 0) continue;
            drawn.clip = Within(options.clip, Offset(*batch.shown, surface.area));
        }
        if (drawn.clip != scissors) SetScissors(scissors = drawn.clip);
        // Mirroring turns a triangle's winding round, and two mirrorings cancel out. Front faces
        // are clockwise when the batch and the view are both mirrored or both not, and
        // counterclockwise when just one is.
        const RasterState state =
            RasterState::Of(*batch.style.material, options.isFlat, batch.style.isMirrored == list.GetView().isMirrored);
        if (applied.state != state) (applied.state = state)->Apply();
        DrawBatch(batch, drawn);
    }
}

void GlPainter::Upload(const DrawList& list, const Surface& surface) {
    const FrameUniforms frame = DescribeFrame(list.GetView(), surface.area);
    // This binds the buffer to the general target too, which glBufferData then fills. Binding
    // point 0 is where a uniform block looks that names none.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    // The index buffer's binding belongs to the vertex array in use, so geometryArray must be
    // bound before the indices are streamed. Otherwise the binding would end up in the array of
    // whichever mesh was drawn last.
    glBindVertexArray(geometryArray);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, list.GetGeometry().indices);
    Stream(GL_ARRAY_BUFFER, vertexBuffer, list.GetGeometry().vertices);
    Stream(GL_ARRAY_BUFFER, instanceBuffer, list.GetInstances());
}

bool GlPainter::IsNewState(const DrawList::Style& style, const GlProgram& program, const PaintOptions& options) {
    const Material& material = *style.material;
    // The key mixes the program's address with the state that may make a driver compile again. Two
    // states that happen to share a key count as one, which affects the tally but not the drawing.
    std::uint64_t key = reinterpret_cast<std::uintptr_t>(&program);
    const auto mix = [&](std::uint64_t value) { key = (key ^ value) * 0x100000001b3ull; };
    mix(static_cast<std::uint64_t>(material.sourceBlend));
    mix(static_cast<std::uint64_t>(material.destinationBlend));
    // Each flag has a bit of its own: a depth test and lines, without a mesh, make 1 + 8 = 9.
    mix(material.depthTest | material.depthWrite << 1 | options.isFlat << 2 | options.asLines << 3 |
        (style.mesh != nullptr) << 4);
    mix(static_cast<std::uint64_t>(material.cull));
    if (const auto* picture = dynamic_cast<const Texture2D*>(style.mainTexture)) {
        mix(static_cast<std::uint64_t>(picture->GetFormat()) | picture->HasMipMaps() << 4);
    }
    if (style.mainTexture) {
        mix(static_cast<std::uint64_t>(style.mainTexture->filterMode) |
            static_cast<std::uint64_t>(style.mainTexture->wrapMode) << 4);
    }
    return drawnStates.insert(key).second;
}

void GlPainter::DrawBatch(const DrawList::Batch& batch, const PaintOptions& options) {
    const DrawList::Style& style = batch.style;
    // `first` and `count` mean two things. With a mesh they select instances, and the indices come
    // from the submesh; without one they select indices of the streamed geometry, drawn once with
    // the instance at 0.
    GlMesh::SubMesh range =
        style.mesh ? style.mesh->GetSubMesh(style.subMesh) : GlMesh::SubMesh{batch.first, batch.count};
    // The style's range counts from the start of the submesh: 12 indices from 60, in a submesh
    // that starts at 300, become 12 from 360. A negative count means the whole submesh.
    if (style.mesh && style.indexCount >= 0)
        range = {range.firstIndex + style.firstIndex, std::size_t(style.indexCount)};
    const std::size_t copies = style.mesh ? batch.count : 1;
    const std::pair<unsigned, std::size_t> instances(
        style.mesh ? style.mesh->GetVertexArray() : unsigned(geometryArray), style.mesh ? batch.first : 0);
    // The draw call can't name a first instance, so the instance attributes are pointed at it
    // instead. Another `first` therefore needs new pointers even for the same mesh.
    if (applied.instances != instances) {
        applied.instances = instances;
        glBindVertexArray(instances.first);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        VertexLayout::SetInstances(instances.second);
    }
    const bool isUnshaded = unshaded.contains(style.shader->GetName());
    // The clip is restored after the passes, so that the scissors Draw believes to be set really
    // are.
    if (isUnshaded) SetScissors(PixelRect{0, 0, 1, 1});

    for (int pass = 0; pass < style.shader->GetPassCount(); ++pass) {
        if (options.pass != Graphics::allPasses && options.pass != pass) continue;
        const GlProgram& program = style.shader->GetProgram(pass, style.mainTexture != nullptr, style.material);
        const Used used{&program, style.material, style.mainTexture};
        if (applied.used != used) program.Use(*style.material, style.mainTexture);
        applied.used = used;
        const auto draw = [&] {
            // The pointer is a byte offset into the bound index buffer: index 360 lies at byte
            // 1440.
            glDrawElementsInstanced(options.asLines ? GL_LINES : GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)), copies);
        };
        if (FirstUse::IsEnabled() && IsNewState(style, program, options)) {
            // With the driver on the game's thread this times what the driver compiles for the new state; with a
            // driver's thread of its own, only the hand-over.
            const FirstUse::Span span(FirstUse::Kind::DrawState,
                                      [&] { return Text::Format("{0}#{1}", style.shader->GetName(), pass); });
            draw();
        } else {
            draw();
        }
        ++statistics.drawCalls;
        // 36 indices in 10 copies count as 120 triangles.
        statistics.triangles += range.indexCount / 3 * copies;
    }
    if (isUnshaded) SetScissors(options.clip);
}
