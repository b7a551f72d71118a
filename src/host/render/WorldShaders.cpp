/*
 * Keeps the GLSL of the 3D pass as strings and builds a new program from them at each call.
 * `ForSurface` writes a prelude of defines that ends with `ThroughAir` and puts it before both
 * stages of one of three lit variants. These share `kSurface` and the two hole strings, whose
 * functions pass values through globals: `Place` sets `position`, `normal`, `toEye` and
 * `gl_Position`, so it must run before `Bore` and the lighting functions. The other four programs
 * are fixed and need no prelude.
 */
#include "host/render/WorldShaders.h"

#include <fmt/core.h>

#include <string>

#include "engine/graphics/Model.h"
#include "engine/graphics/SightFade.h"

namespace host::shaders {
namespace {

// Haze goes on first and fog over it, so dense fog also covers what the haze has hidden. With
// `fog.a` at 0.8, a `fromFocus` of length 1 mixes in 0.4 of the fog and one of length 2 mixes in
// 0.6. It expects a colour not yet multiplied by alpha. The clamp is needed because `HazeReach`
// runs below 0 and above 1.
const std::string kAir = R"(
// `hazeReach` runs from 0 where the haze begins to 1 where it hides all; `fromFocus` is in halvings of the clear share.
vec3 ThroughAir(vec3 color, vec3 haze, float hazeReach, vec4 fog, vec3 fromFocus) {
    color = mix(color, haze, clamp(hazeReach, 0.0, 1.0));
#if FOGGY
    color = mix(color, fog.rgb, fog.a * (1.0 - exp2(-length(fromFocus))));
#endif
    return color;
}
)";

// Each column of a bone matrix holds one row of the transform with its shift last, hence the
// vector on the left; a normal's 0 in the last place leaves the shift out. The sun still reaches
// surfaces turned slightly away, until the dot product falls to about -0.26. `Gloss` squares four
// times, which makes a sixteenth power. Full glow replaces the light with white and takes off four
// fifths of the fog. `HazeReach` is 0 at a `gl_Position.w` of 140, a half at 840 and 1 at 1540.
// `Seen` multiplies by alpha last, after the air.
const std::string kSurface = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFlags;  // Bone, glow, keep, pattern.
uniform mat4 uViewProjection;
uniform mat3x4 uBones[BONES];
uniform vec3 uEye, uFocus, uToSun, uSun, uSkyLight, uGroundLight, uHaze, uEmission;
uniform vec4 uTint, uCoat;
uniform vec4 uFog;  // Colour, and its greatest opacity.
uniform float uFogDensity;

vec3 position, normal, toEye;

void Place() {
    mat3x4 bone = uBones[BONES > 1 ? int(aFlags.x) : 0];
    position = vec4(aPosition, 1.0) * bone;
    normal = normalize(vec4(aNormal, 0.0) * bone);
    toEye = normalize(uEye - position);
    gl_Position = uViewProjection * vec4(position, 1.0);
}

vec3 Light() {
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    return ambient + uSun * clamp(dot(normal, uToSun) * 0.85 + 0.22, 0.0, 1.0);
}

vec3 Paint(vec3 color, vec3 light) {
    return mix(color * uTint.rgb, uCoat.rgb, uCoat.a) * mix(light, vec3(1.0), aFlags.y) + uEmission;
}

float Rim() {
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    return edge * edge * edge;
}

float Gloss() {
    float gloss = max(dot(normal, normalize(uToSun + toEye)), 0.0);
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;
    return gloss * gloss;
}

// Whatever faces the viewer gets a little more light, so that the shaded side of a figure still has form.
vec3 Toy(vec3 color) {
    vec3 light = Light();
    light += max(dot(normal, toEye), 0.0) * 0.5 * max(1.04 - light, 0.0);
    vec3 sheen = uSkyLight * Rim() * 0.16 * (normal.y * 0.4 + 0.6) + uSun * Gloss() * 0.22;
    return Paint(color, light) + sheen * (1.0 - aFlags.y);
}

float HazeReach() { return (gl_Position.w - 140.0) / 1400.0; }
vec3 FromFocus() { return (position - uFocus) * uFogDensity; }

vec4 Seen(vec3 color) {
    float alpha = aColor.a * uTint.a;
    vec4 fog = vec4(uFog.rgb, uFog.a * (1.0 - 0.8 * aFlags.y));
    return vec4(ThroughAir(min(color, 1.0), uHaze, HazeReach(), fog, FromFocus()) * alpha, alpha);
}
)";

// A hole around the body under the focus, in what stands before it (see `engine::kSightHoleRadius`), and the share
// of the samples that the rest covers.
const std::string kHoleVertex = R"(
#if HOLE
uniform float uOpening, uCover;
flat out vec3 vHoleEye;
flat out vec3 vHoleAxis;    // Towards the hole's centre.
flat out vec4 vHoleAcross;  // Level towards the focus, and how far across the ground the focus lies.
flat out vec3 vHole;        // The tangent of half the angle that the hole spans, the height of the feet, the share.
out vec3 vHolePoint;
void Bore() {
    vec3 centre = uFocus - vec3(0.0, HOLE_UNDER_FOCUS, 0.0), axis = normalize(centre - uEye);
    vHoleEye = uEye;
    vHoleAxis = axis;
    // What stands beyond the body is measured across the ground, so that a camera that looks down on it also sees
    // through what stands before its legs. Looking straight down, along the axis.
    vec3 level = vec3(axis.x, 0.0, axis.z);
    level = length(level) > 0.1 ? normalize(level) : axis;
    // Without a hole, all of it lies beyond the focus.
    vHoleAcross = vec4(level, uOpening > 0.0 ? dot(uFocus - uEye, level) : -1e30);
    vHole = vec3(HOLE_RADIUS * uOpening / max(length(centre - uEye), 0.01), uFocus.y - FEET_UNDER_FOCUS, uCover);
    vHolePoint = position;
}
#else
void Bore() {}
#endif
)";

// `aside` and `vHole.x` are both tangents, so the hole keeps its angle at any depth: with 0.1 in
// `vHole.x`, a point at 0.09 is open, at 0.095 half covered and at 0.1 whole. `Dither` lowers the
// share by an eighth on average, to make up for quarters being rounded up. A share of 0.55 becomes
// 0.33, 0.46, 0.52 and 0.39 over four pixels, which begin 2, 2, 3 and 2 quarters: nine sixteenths.
// `Holed` drops the colour's own alpha, but without HOLE it passes it on for blending.
const std::string kHoleFragment = R"(
#if HOLE
flat in vec3 vHoleEye;
flat in vec3 vHoleAxis;
flat in vec4 vHoleAcross;
flat in vec3 vHole;
in vec3 vHolePoint;
// 0 in the hole and 1 where it is whole, over an edge a tenth of its radius.
float Whole() {
    vec3 fromEye = vHolePoint - vHoleEye;
    float along = dot(fromEye, vHoleAxis);
    float aside = length(fromEye - along * vHoleAxis) / max(along, 0.01);
    float whole = clamp((aside - vHole.x * 0.9) / (vHole.x * 0.1 + 1e-5), 0.0, 1.0);
    return dot(fromEye, vHoleAcross.xyz) > vHoleAcross.w || vHolePoint.y < vHole.y ? 1.0 : whole;
}
// The rasteriser covers a sample for each quarter of alpha begun. Offset by a quarter of a different step at each
// pixel of every two by two, a share is covered in sixteenths over them, and on average as it is.
float Dither() {
    vec2 cell = mod(floor(gl_FragCoord.xy), 2.0);
    return (fract((cell.x * 2.0 + cell.y * 3.0) * 0.25) - 0.875) * 0.25;
}
// Drawn opaque, with the alpha as coverage. What is whole or empty stays so, however a rasteriser rounds.
vec4 Holed(vec4 color) {
    float share = Whole() * vHole.z;
    return vec4(color.rgb, share >= 1.0 || share <= 0.0 ? share : share + Dither());
}
#else
vec4 Holed(vec4 color) { return color; }
#endif
)";

// Used by `Sky`, whose vertex stage has already multiplied the colour by its alpha.
constexpr const char* kVertexColour = R"(
in vec4 vColor;
out vec4 color;
void main() { color = vColor; }
)";

// The vertex stage of `Sprites` and `Shadows`. As the colour is flat, each triangle takes that of
// a single vertex, so the corners of a quad must agree on it.
constexpr const char* kQuad = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aPoint;
uniform mat4 uViewProjection;
flat out vec4 vColor;
out vec2 vPoint;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
    vPoint = aPoint;
}
)";

// Lights and fogs at the vertices, so a pixel costs no more than an interpolated colour and, if
// holed, its coverage.
gl::Program PlainSurface(const std::string& prelude) {
    // `Bore` copies `position` and `Seen` reads `gl_Position.w`, so both have to follow `Place`.
    return {prelude + kSurface + kHoleVertex + R"(
out vec4 vColor;
void main() {
    Place();
    Bore();
    vColor = Seen(Toy(aColor.rgb));
}
)",
            prelude + kHoleFragment + R"(
in vec4 vColor;
out vec4 color;
void main() { color = Holed(vColor); }
)"};
}

// For surfaces whose triangles may span much of the view. `FromFocus` and `HazeReach` change
// evenly across a triangle and can be interpolated, but the fog's curve cannot, so `ThroughAir`
// runs at each pixel. Alpha is written as 1, whatever the vertex or the tint holds.
gl::Program WideSurface(const std::string& prelude) {
    // A pattern returns how far to go from the first colour to the second; `Studded` goes below 0
    // to lighten its tops. `Wave` crosses 0 at every whole number and changes sign from cell to
    // cell, which gives both joints and checks. Bricks have cells 2 units long, and each row moves
    // on by half a cell, so every second row lines up. `vPattern` relies on the order of
    // `engine::Pattern`: below Tiles is checkered, from Tiles to before Studs jointed, the rest
    // studded.
    return {prelude + kSurface + kHoleVertex + R"(
layout(location = 4) in vec2 aPatternPoint;
layout(location = 5) in vec3 aPatternColor;
out vec3 vColor, vFromFocus;
out vec2 vCell;
out float vHazeReach;
flat out vec3 vToSecond, vHaze;
flat out vec4 vFog;
flat out vec2 vCourses;
#if HOLE
flat out float vPattern;  // 0 for none, then checkered, jointed and studded.
#endif

void main() {
    Place();
    Bore();
    vec3 light = Light();
    light += 0.32 * max(1.04 - light, 0.0);
    vColor = Paint(aColor.rgb, light);
    vToSecond = Paint(aPatternColor, light) - vColor;
    vHaze = uHaze;
    vHazeReach = HazeReach();
    vFog = uFog;
    vFromFocus = FromFocus();
    // How much the cells differ, and how far each row is shifted.
    vCourses = aFlags.w == PLANKS ? vec2(0.4, 1.4) : aFlags.w == BRICKS ? vec2(0.3, 0.5) : vec2(0.25, 0.0);
#if HOLE
    vPattern = aFlags.w == 0.0 ? 0.0 : aFlags.w < TILES ? 1.0 : aFlags.w < STUDS ? 2.0 : 3.0;
#endif
    vCell = aPatternPoint / vec2(1.0 + 2.0 * vCourses.y, 1.0);
}
)",
            prelude + kHoleFragment + R"(
in vec3 vColor, vFromFocus;
in vec2 vCell;
in float vHazeReach;
flat in vec3 vToSecond, vHaze;
flat in vec4 vFog;
flat in vec2 vCourses;
#if HOLE
flat in float vPattern;
#endif
out vec4 color;

// Every edge is as soft as a pixel is wide, so patterns fade to their mean instead of flickering in the distance.
vec2 Sharpness() { return 1.0 / (fwidth(vCell) + 1e-4); }
vec2 Wave(vec2 cell) { return abs(fract(cell * 0.5 + 0.25) * 2.0 - 1.0) - 0.5; }

float Checker(vec2 wave, vec2 sharpness) {
    vec2 side = clamp(wave * 1.6 * sharpness, -1.0, 1.0);
    return 0.5 + 0.5 * side.x * side.y;
}

float Bare() { return 0.0; }
float Checkered() { return Checker(Wave(vCell), Sharpness()); }

float Jointed() {
    vec2 sharpness = Sharpness(), wave = Wave(vec2(vCell.x + floor(vCell.y) * vCourses.y, vCell.y));
    vec2 width = vec2(0.045 - 0.02 * vCourses.y, 0.045);
    vec2 joints = clamp((width - abs(wave)) * sharpness + 0.5, vec2(0.0), min(2.0 * width * sharpness, 1.0));
    return Checker(wave, sharpness) * vCourses.x + max(joints.x, joints.y);
}

// A light top over its own shadow.
float Studded() {
    vec2 sharpness = Sharpness(), fromTop = fract(vCell) - 0.48, fromShadow = fromTop - vec2(0.03, -0.06);
    float sharpest = min(sharpness.x, sharpness.y);
    vec2 discs = vec2(0.07, 0.085) - vec2(dot(fromTop, fromTop), dot(fromShadow, fromShadow));
    discs = clamp(discs * sharpest * 1.7 + 0.5, 0.0, 1.0);
    return mix(discs.y * 1.3, -0.5, discs.x) * min(sharpest * 0.2, 1.0);
}

#if HOLE
// Each pattern costs a program, and so memory: what has a hole, being seldom drawn, works out every one instead.
float AnyPattern() {
    return vPattern == 1.0 ? Checkered() : vPattern == 2.0 ? Jointed() : vPattern == 3.0 ? Studded() : 0.0;
}
#endif

void main() { color = Holed(vec4(ThroughAir(vColor + vToSecond * PATTERN(), vHaze, vHazeReach, vFog, vFromFocus), 1.0)); }
)"};
}

// One program serves every finish, since `uFinish` is compared at the vertices; any value but 1, 2
// and 3 gets the moving hues of the last branch. Where the keep flag is 1, the vertex looks as
// `Toy` paints it and does not sparkle.
gl::Program FinishedSurface(const std::string& prelude) {
    // For finish 1, a tone and shine of 0.5 give a `metal` of about 0.29, 43 percent of the way
    // from the dark colour to the bright one; the pale highlight begins at 0.68. Each cell of
    // `vStarField` holds one star. Its centre stays a quarter of a cell from the borders and its
    // light ends at about 0.21, so no star is cut off and a pixel need look at no neighbouring
    // cell. The sparkle is multiplied by alpha because the colour already is.
    return {prelude + kSurface + kHoleVertex + R"(
uniform float uFinish, uTime;
out vec4 vColor;
out vec3 vStarField;
flat out vec2 vSparkle;  // The light of this facet, and of the stars on it.

vec3 Hue(float turn) { return clamp(abs(fract(turn + vec3(0.0, 0.667, 0.333)) * 6.0 - 3.0) - 1.0, 0.0, 1.0); }

// Each finish keeps the lightness of the colours under it, and so the model's markings.
void main() {
    Place();
    Bore();
    float tone = dot(aColor.rgb, vec3(0.35, 0.5, 0.15));
    float shine = dot(reflect(-toEye, normal), normalize(uToSun + vec3(0.0, 0.6, 0.0))) * 0.5 + 0.5;
    float sweep = pow(max(sin(aPosition.x * 0.5 + aPosition.y * 0.7 - uTime * 2.2), 0.0), 12.0);
    vec3 finished;
    vSparkle = vec2(0.0);
    if (uFinish == 1.0) {
        float metal = tone * 0.5 + shine * shine * 0.7 + 0.1 * sin(shine * 11.0) - 0.06;
        finished = mix(vec3(0.56, 0.27, 0.02), vec3(0.98, 0.71, 0.08), clamp(metal / 0.68, 0.0, 1.0));
        finished = mix(finished, vec3(1.0, 0.96, 0.66), smoothstep(0.68, 1.1, metal));
        finished += vec3(1.0, 0.85, 0.45) * (Rim() * 0.15 + Gloss() * 0.2 + sweep * 0.25);
    } else if (uFinish == 2.0) {
        finished = mix(vec3(0.04, 0.42, 0.88), vec3(0.56, 0.93, 1.0), tone * 0.6 + shine * shine * 0.5);
        finished += Rim() * 0.25 + sweep * 0.2;
        float glint = sin(dot(aPosition, vec3(12.9, 7.8, 17.3)) + dot(toEye, normal) * 5.0 + uTime * 1.5);
        vSparkle.x = glint * 0.08 + pow(max(glint, 0.0), 8.0) * 0.17;
    } else if (uFinish == 3.0) {
        vec3 drift = sin(aPosition.yzx * 1.1 + aPosition * 0.6 + uTime * 0.6) * 0.5 + 0.5;
        vec3 nebula = vec3(0.62, 0.08, 0.62) * drift.x + vec3(0.0, 0.28, 0.6) * drift.y;
        finished = vec3(0.09, 0.03, 0.27) + nebula * (0.2 + tone * 0.6) * (0.6 + shine * 0.6);
        finished += vec3(0.75, 0.35, 1.0) * Rim() * 0.8;
        vSparkle.y = 1.0;
    } else {
        vec3 hue = Hue(aPosition.y * 0.19 + aPosition.x * 0.06 - uTime * 0.35);
        finished = mix(hue, vec3(1.0), 0.1 + tone * 0.2) * (0.56 + tone * 0.3 + shine * 0.3);
        finished += (Rim() + Gloss()) * 0.2;
    }
    vSparkle *= 1.0 - aFlags.z;
    vStarField = aPosition * 2.4;
    vColor = Seen(mix(Paint(finished, vec3(1.0)), Toy(aColor.rgb), aFlags.z));
}
)",
            prelude + kHoleFragment + R"(
in vec4 vColor;
in vec3 vStarField;
flat in vec2 vSparkle;
out vec4 color;
void main() {
    vec3 cell = floor(vStarField);
    vec3 jitter = fract(cell.yzx * cell.zxy * 0.371 + cell * 0.618 + cell.zxy * 0.273);
    vec3 fromStar = vStarField - cell - 0.25 - jitter * 0.5;
    float star = clamp(1.5 - dot(fromStar, fromStar) * 34.0, 0.0, 1.0);
    color = Holed(vec4(vColor.rgb + (vSparkle.x + vSparkle.y * star) * vColor.a, vColor.a));
}
)"};
}

}  // namespace

// Each distinct `kind` gives its own source text. A wide surface ignores `finished`, and a holed
// one gets the same text whichever wide surface it is.
gl::Program ForSurface(const SurfaceKind& kind) {
    using engine::Pattern;
    // Names of functions in the fragment stage of `WideSurface`, indexed by `engine::Surface`.
    // Their order must match the enumerators before `Plain`, and a new one there needs a name
    // here.
    constexpr const char* kPatterns[] = {"Bare", "Checkered", "Jointed", "Studded"};
    // Rests on the enum's order: whatever comes before `Plain` is wide.
    const bool wide = kind.surface < engine::Surface::Plain;
    // The arguments must keep the order of the placeholders. The `.0` makes float literals, to be
    // compared with the float `aFlags.w`, and `:d` writes a bool as 0 or 1 for `#if`. `kAir` goes
    // in as an argument because its braces would be read as placeholders in the format string, and
    // it comes last because it tests FOGGY.
    const std::string prelude = fmt::format(
        "#define BONES {}\n#define FOGGY {:d}\n#define PATTERN {}\n#define BRICKS {}.0\n#define PLANKS {}.0\n"
        "#define TILES {}.0\n#define STUDS {}.0\n"
        "#define HOLE {:d}\n#define HOLE_RADIUS {:.3f}\n#define HOLE_UNDER_FOCUS {:.3f}\n#define FEET_UNDER_FOCUS "
        "{:.3f}\n{}",
        kind.onBones ? engine::Model::kMostBones : 1, kind.foggy,
        kind.holed ? "AnyPattern" : kPatterns[wide ? static_cast<int>(kind.surface) : 0],
        static_cast<int>(Pattern::Bricks), static_cast<int>(Pattern::Planks), static_cast<int>(Pattern::Tiles),
        static_cast<int>(Pattern::Studs), kind.holed, engine::kSightHoleRadius, engine::kSightHoleUnderFocus,
        engine::kFeetUnderFocus, kAir);
    // The non-wide variants never use PATTERN, so the "Bare" they were given has no effect.
    return wide ? WideSurface(prelude) : kind.finished ? FinishedSurface(prelude) : PlainSurface(prelude);
}

// Takes directions instead of positions: with 0 as the fourth component, any shift in the matrix
// drops out and the sky stays equally far away.
gl::Program Sky() {
    // Depth comes out as 0.999999 after the division, just inside the far plane, so rounding does
    // not clip the sky. Fog is full at and below the horizon and falls to 0.3 of that where
    // `aDirection.y` reaches a third; at a sixth it is 0.65.
    return {R"(
layout(location = 0) in vec3 aDirection;
layout(location = 2) in vec4 aColor;
uniform mat4 uSkyProjection;
uniform vec4 uFog;
out vec4 vColor;
void main() {
    vec4 clip = uSkyProjection * vec4(aDirection, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    float fog = uFog.a * mix(1.0, 0.3, clamp(aDirection.y * 3.0, 0.0, 1.0));
    vColor = vec4(mix(aColor.rgb, uFog.rgb, fog) * aColor.a, aColor.a);
}
)",
            kVertexColour};
}

// The vertex colour scales all four channels of the texture, so fading a premultiplied picture
// takes a colour whose red, green and blue shrink along with its alpha.
gl::Program Sprites() {
    return {kQuad, R"(
uniform sampler2D uPicture;
flat in vec4 vColor;
in vec2 vPoint;
out vec4 color;
void main() { color = texture(uPicture, vPoint) * vColor; }
)"};
}

// Needs no texture: the shadow is full within 0.5 of the origin of `vPoint`, about 0.47 at a
// distance of 0.8, and gone from 1 outwards.
gl::Program Shadows() {
    return {kQuad, R"(
flat in vec4 vColor;
in vec2 vPoint;
out vec4 color;
void main() { color = vColor * smoothstep(0.0, 0.75, 1.0 - dot(vPoint, vPoint)); }
)"};
}

// Needs no vertex attributes. The three vertex numbers give the corners (-1, -1), (3, -1) and (-1,
// 3), a single triangle that covers the whole viewport.
gl::Program Outline() {
    // The 18 taps lie 20 degrees apart and so go once round, 6 of them at half reach. One opaque
    // tap gives 0.7 of the ink and two give all of it. The last factor keeps the ink behind the
    // picture's own pixels. `kWidth` is a share of the texture's size, not a number of pixels.
    return {R"(
out vec2 vPoint;
void main() {
    vPoint = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vPoint * 2.0 - 1.0, 0.0, 1.0);
}
)",
            R"(
uniform sampler2D uPicture;
in vec2 vPoint;
out vec4 color;

const float kWidth = 0.017;
const vec4 kInk = vec4(0.11, 0.08, 0.22, 1.0);

void main() {
    float near = 0.0;
    // Every third tap is nearer, to find what is thinner than the line.
    for (int i = 0; i < 18; ++i) {
        float angle = float(i) * 0.349, reach = i % 3 == 0 ? kWidth * 0.5 : kWidth;
        near += texture(uPicture, vPoint + reach * vec2(cos(angle), sin(angle))).a;
    }
    vec4 own = texture(uPicture, vPoint);
    color = own + kInk * min(near * 0.7, 1.0) * (1.0 - own.a);
}
)"};
}

}  // namespace host::shaders
