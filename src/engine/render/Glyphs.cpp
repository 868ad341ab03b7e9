#include "engine/render/Glyphs.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/Content.h"
#include "engine/core/Failure.h"

namespace Engine::Glyphs {
namespace {

/// Large enough that whole pixels measure a letter finely.
constexpr int MeasuringSize = 512;

/// How much of each pixel a letter covers. Most of a letter is either clear or covered, so a run of either is kept as
/// its value and its length, and a letter waits for its texture in a fraction of its bytes.
class Coverage {
public:
    Coverage() = default;
    explicit Coverage(const std::vector<uint8_t>& pixels) {
        for (size_t at = 0; at < pixels.size();) {
            const uint8_t value = pixels[at];
            packed.push_back(value);
            if (value != Clear && value != Covered) {
                ++at;
                continue;
            }
            size_t length = 1;
            while (length < LongestRun && at + length < pixels.size() && pixels[at + length] == value) ++length;
            packed.push_back(static_cast<uint8_t>(length));
            at += length;
        }
        packed.shrink_to_fit();
    }

    /// Calls back with each pixel's coverage, in order.
    template <class Take>
    void Each(Take take) const {
        for (size_t at = 0; at < packed.size(); ++at) {
            const uint8_t value = packed[at];
            const int length = value == Clear || value == Covered ? packed[++at] : 1;
            for (int done = 0; done < length; ++done) take(value);
        }
    }

private:
    static constexpr uint8_t Clear = 0, Covered = 255;
    static constexpr size_t LongestRun = 255;

    std::vector<uint8_t> packed;
};

struct Raster {
    /// White, to be tinted.
    Bitmap ToBitmap() const {
        Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 255)};
        size_t index = 0;
        coverage.Each([&](uint8_t value) { bitmap.pixels[index++ * 4 + 3] = value; });
        return bitmap;
    }

    glm::ivec2 size{0};
    Coverage coverage;
    Rect extent;
};

/// A font file read a block at a time, with the blocks read last at hand. FreeType reads a letter in many small pieces,
/// and through stdio each cost a seek and a read of the file: some ninety calls a letter, two thirds of its time.
class FontFile {
public:
    /// The font closes it.
    static SDL_RWops* Open(const std::string& path) {
        auto file = std::make_unique<FontFile>();
        file->descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (file->descriptor < 0 || fstat(file->descriptor, &status) != 0) return nullptr;
        file->size = status.st_size;
        SDL_RWops* const stream = SDL_AllocRW();
        if (!stream) return nullptr;
        stream->size = [](SDL_RWops* self) { return Of(self).size; };
        stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return Of(self).Seek(offset, whence); };
        stream->read = [](SDL_RWops* self, void* bytes, size_t size, size_t count) {
            return Of(self).Read(static_cast<uint8_t*>(bytes), size, count);
        };
        stream->write = [](SDL_RWops*, const void*, size_t, size_t) { return size_t{0}; };
        stream->close = [](SDL_RWops* self) {
            delete &Of(self);
            SDL_FreeRW(self);
            return 0;
        };
        stream->hidden.unknown.data1 = file.release();
        return stream;
    }

    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() {
        if (descriptor >= 0) close(descriptor);
    }

private:
    /// A letter's outline, its place in the index and its width lie in different tables, and with these many blocks
    /// held most of them are at hand.
    static constexpr Sint64 BlockBytes = 8 << 10;
    static constexpr size_t HeldBlocks = 16;

    static FontFile& Of(SDL_RWops* stream) { return *static_cast<FontFile*>(stream->hidden.unknown.data1); }

    Sint64 Seek(Sint64 offset, int whence) {
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? position : size;
        if (base + offset < 0 || base + offset > size) return SDL_SetError("a seek outside the font");
        return position = base + offset;
    }

    size_t Read(uint8_t* bytes, size_t size, size_t count) {
        const Sint64 wanted = std::min<Sint64>(static_cast<Sint64>(size * count), this->size - position);
        Sint64 done = 0;
        while (done < wanted) {
            const Sint64 at = position + done;
            const auto holds = [at](const Block& block) { return at >= block.start && at < block.End(); };
            auto block = std::ranges::find_if(blocks, holds);
            if (block == blocks.end() && !ReadBlock(*(block = std::ranges::min_element(blocks, {}, &Block::used)), at))
                break;
            block->used = ++reads;
            const Sint64 taken = std::min(wanted - done, block->End() - at);
            std::copy_n(block->bytes.data() + (at - block->start), taken, bytes + done);
            done += taken;
        }
        position += done;
        return size == 0 ? 0 : static_cast<size_t>(done) / size;
    }

    struct Block {
        Sint64 End() const { return start + static_cast<Sint64>(bytes.size()); }

        Sint64 start = 0;
        std::vector<uint8_t> bytes;
        /// When it was last read from, to find the one to read into next.
        uint64_t used = 0;
    };

    bool ReadBlock(Block& block, Sint64 at) const {
        block.start = at - at % BlockBytes;
        block.bytes.resize(BlockBytes);
        const ssize_t read = pread(descriptor, block.bytes.data(), block.bytes.size(), block.start);
        block.bytes.resize(std::max<ssize_t>(read, 0));
        return read > 0;
    }

    int descriptor = -1;
    Sint64 size = 0;
    Sint64 position = 0;
    std::array<Block, HeldBlocks> blocks;
    uint64_t reads = 0;
};

class Face {
public:
    explicit Face(const std::string& path) : font(nullptr, TTF_CloseFont) {
        if (!TTF_WasInit()) TTF_Init();
        SDL_RWops* const file = FontFile::Open(Content::Locate(path).value_or(path));
        if (!file) throw ContentError(fmt::format("{}: cannot be read", path));
        font.reset(TTF_OpenFontRW(file, 1, MeasuringSize));
        if (!font) throw ContentError(fmt::format("{}: {}", path, TTF_GetError()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t letter) const { return TTF_GlyphIsProvided32(font.get(), letter) != 0; }

    float Advance(char32_t letter) {
        Choose(MeasuringSize, 0);
        int advance = 0;
        TTF_GlyphMetrics32(font.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    Raster Render(char32_t letter, int pixelSize, int outline) {
        Choose(pixelSize, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font.get(), letter, &left, nullptr, nullptr, &top, nullptr);
        // The surface is a whole line high, and grows by whatever the letter and its outline stand out.
        const Vector2 corner(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(font.get())) + outline);
        Choose(pixelSize, outline);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Blended(font.get(), letter, {255, 255, 255, 255}), SDL_FreeSurface);
        return surface ? Crop(*surface, corner) : Raster{};
    }

private:
    void Choose(int pixelSize, int outline) {
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font.get(), pixelSize);
        if (TTF_GetFontOutline(font.get()) != outline) TTF_SetFontOutline(font.get(), outline);
    }

    static uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
        if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
        return static_cast<const uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
    }

    /// The ink, with one clear pixel around it.
    static Raster Crop(const SDL_Surface& surface, Vector2 corner) {
        glm::ivec2 first(INT32_MAX), last(-1);
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (AlphaAt(surface, x, y) == 0) continue;
                first = glm::min(first, {x - 1, y - 1});
                last = glm::max(last, {x + 1, y + 1});
            }
        }
        if (last.x < 0) return {};

        const glm::ivec2 size = last - first + 1;
        std::vector<uint8_t> coverage;
        coverage.reserve(static_cast<size_t>(size.x) * size.y);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) coverage.push_back(AlphaAt(surface, x, y));
        }
        const Rect extent{corner + Vector2(first.x, -last.y - 1), corner + Vector2(last.x + 1, -first.y)};
        return {size, Coverage(coverage), extent};
    }

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font;
    int size = MeasuringSize;
};

Face& FaceOf(Font font, char32_t letter) {
    static Face body("Assets/Fonts/Body.font");
    static Face title("Assets/Fonts/Title.font");
    if (font == Font::Title && title.Has(letter)) return title;
    if (body.Has(letter)) return body;
    // A name may be written in any script, and hold emoji. Opened only when such a letter first comes.
    static std::array<Face, 2> fallbacks{Face("Assets/Fonts/Arabic.font"), Face("Assets/Fonts/Symbols.font")};
    for (Face& fallback : fallbacks) {
        if (fallback.Has(letter)) return fallback;
    }
    return body;
}

/// A face serves one thread at a time, and the pixels of a letter are asked for on any.
std::mutex facesLock;

Raster Render(Font font, char32_t letter, int pixelSize, int outlinePixels) {
    const std::scoped_lock lock(facesLock);
    return FaceOf(font, letter).Render(letter, pixelSize, outlinePixels);
}

uint64_t KeyOf(Font font, char32_t letter, int pixelSize = 0, int outline = 0) {
    return uint64_t{letter} << 32 | pixelSize << 16 | outline << 1 | static_cast<int>(font);
}

}  // namespace

float Advance(Font font, char32_t letter) {
    static std::unordered_map<uint64_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(KeyOf(font, letter));
    if (isNew) {
        const std::scoped_lock lock(facesLock);
        entry->second = FaceOf(font, letter).Advance(letter);
    }
    return entry->second;
}

const Glyph& Find(Font font, char32_t letter, int pixelSize, int outlinePixels) {
    static std::unordered_map<uint64_t, Glyph> glyphs;
    const auto [entry, isNew] = glyphs.try_emplace(KeyOf(font, letter, pixelSize, outlinePixels));
    if (isNew) {
        auto first = std::make_shared<std::optional<Raster>>(Render(font, letter, pixelSize, outlinePixels));
        entry->second.extent = (*first)->extent;
        // The letter once it is drawn lives in its texture: it is not kept here as well, where every letter ever shown
        // at every size would stay for good. The first asking takes what was just drawn, and any later one, which is
        // rare, draws it again.
        entry->second.picture = Pictures::Add([first, font, letter, pixelSize, outlinePixels] {
            std::optional<Raster> taken;
            {
                const std::scoped_lock lock(facesLock);
                taken = std::exchange(*first, std::nullopt);
            }
            return (taken ? std::move(*taken) : Render(font, letter, pixelSize, outlinePixels)).ToBitmap();
        });
    }
    return entry->second;
}

}  // namespace Engine::Glyphs
