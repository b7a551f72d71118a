#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

/// The GL's fence, as its header names it.
struct __GLsync;

/// Thin owners of OpenGL ES 3 objects. All of them need the context to be current, from construction to destruction.
namespace host::gl {

using Size = glm::ivec2;

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

unsigned CreateObject(Kind kind);
void DeleteObject(Kind kind, unsigned id);

/// Converts to the GL name that it owns.
template <Kind kKind>
class Name {
public:
    Name() : _id(CreateObject(kKind)) {}
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() { DeleteObject(kKind, _id); }

    operator unsigned() const { return _id; }

private:
    unsigned _id;
};

using Buffer = Name<Kind::Buffer>;
using VertexArray = Name<Kind::VertexArray>;
using Texture = Name<Kind::Texture>;

/// An RGBA8 texture with linear filtering and clamped edges, left bound. `pixels` may be null.
Texture MakeTexture(Size size, const void* pixels = nullptr);

/// Enables and describes an attribute of the bound vertex array. Integer types arrive as floats, scaled to 0..1
/// (or -1..1) when `normalised`.
void SetAttribute(int location, int components, unsigned type, bool normalised, size_t stride, size_t offset);

class Program {
public:
    /// The sources come without the version and precision lines. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    /// These set a uniform of the program in use.
    void Set(const char* name, float value) const;
    void Set(const char* name, engine::Vec3 value) const;
    void Set(const char* name, engine::Vec4 value) const;
    void Set(const char* name, const engine::Mat4& value) const;
    int Location(const char* name) const;

private:
    Name<Kind::Program> _program;
};

/// The samples of each pixel in what the world is drawn into.
inline constexpr int kSamples = 4;

/// A multisampled colour and depth buffer, and the texture into which it is resolved.
class RenderTarget {
public:
    /// `samples` is 0 for the texture alone, without multisampling or depth.
    explicit RenderTarget(Size size, int samples = kSamples);

    Size GetSize() const { return _size; }
    /// Binds it for drawing and sets the viewport.
    void Bind() const { Bind(_size); }
    /// Binds it for drawing into its lower left corner of this size, and sets the viewport to that.
    void Bind(Size corner) const;
    /// Brings the texture up to date and leaves it bound as the framebuffer, without a depth buffer.
    void Resolve() const;
    /// Resolves the lower left corner of the size of `picture` into the texture of that, which it leaves bound.
    void ResolveInto(const RenderTarget& picture) const { picture.Blit(_multisampled ? _drawn : _resolved); }
    /// Binds the texture itself for drawing, and sets the viewport.
    void BindResolved() const;
    /// Replaces the texture with that of another target of the same size, and leaves it bound as the framebuffer.
    void CopyFrom(const RenderTarget& source) const { Blit(source._resolved); }
    unsigned GetTexture() const { return _texture; }

private:
    void Blit(unsigned sourceFramebuffer) const;

    Size _size;
    bool _multisampled;
    Texture _texture;
    Name<Kind::Renderbuffer> _colour, _depth;
    Name<Kind::Framebuffer> _drawn, _resolved;
};

/// The RGBA bytes of the bound framebuffer, top row first.
std::vector<uint8_t> ReadPixels(Size size);

/// Puts back, when it goes, the bindings and switches that the 3D passes change.
class StateGuard {
public:
    StateGuard();
    StateGuard(const StateGuard&) = delete;
    ~StateGuard();

private:
    int _framebuffer, _program, _vertexArray, _buffer, _texture, _depthMask;
    int _viewport[4], _blend[4];
    bool _switches[4];
};

/// Hands what has been drawn to a software rasteriser's shading threads, as a part of their work. They finish each
/// part together, the quicker waiting for the slowest, and each part goes over the picture's samples again; so while
/// they are behind, what is drawn is better added to the part being drawn than handed over as one more.
class Handover {
public:
    Handover() = default;
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;
    ~Handover();

    /// Hands over what has been drawn since the last part.
    void Now();
    /// The same, unless the shading threads have a part waiting besides the one that they are at. Whether it did.
    bool UnlessBehind();

private:
    void ForgetFinished();

    std::deque<__GLsync*> _unfinished;
};

}  // namespace host::gl
