/*
 * Keeps a registry of picture sources under small numeric ids, and reads and writes the PNG files
 * behind them. Adding a picture stores only a function; its pixels are made when they are asked
 * for, and again at each request. The sources and their file names sit in two parallel lists
 * guarded by one lock, which is released before any decoding. A PNG can be loaded whole or opened
 * for reading by rows, and both ways check its size before making room for pixels and yield four
 * bytes per pixel.
 */
#include "engine/render/Pictures.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <tuple>

#include <SDL_image.h>
#include <png.h>

#include "engine/assets/Content.h"
#include "engine/core/Failure.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Pictures are decoded on other threads while the game adds more.
std::mutex sourcesLock;

/// Adding to it moves no source.
std::deque<std::function<Bitmap()>>& Sources() {
    // The first entry is the white pixel, which is what makes `Pictures::Plain` the id 0.
    static std::deque<std::function<Bitmap()>> sources{[] { return Bitmap{1, 1, {255, 255, 255, 255}}; }};
    return sources;
}

/// Beside each source, the file it reads, if it is one.
std::deque<std::string>& Files() {
    // Starts with one entry like `Sources`, so that one id indexes both.
    static std::deque<std::string> files{""};
    return files;
}

// The largest pictures are full-screen backdrops of twice the reference canvas.
constexpr uint64_t LongestSide = 8192;
// Both limits have to hold: 8192 by 2048 is exactly this many pixels and passes, while 8192 by
// 2049 does not.
constexpr uint64_t MostPixels = 4096 * 4096;

void CheckSize(const std::string& path, uint64_t width, uint64_t height) {
    // The header's word is taken before the pixels are made room for.
    if (width > LongestSide || height > LongestSide || width * height > MostPixels) {
        throw ContentError(fmt::format("{}: at {}x{} it is larger than a picture may be ({} pixels)", path, width,
                                       height, MostPixels));
    }
}

/// A file's gamma that is taken as it stands, as that of the screen.
constexpr png_fixed_point ScreenGamma = 45455;
// libpng's fixed-point numbers count hundred-thousandths, so gammas from 0.44955 to 0.45955 are
// taken as the screen's.
constexpr png_fixed_point GammaLeeway = 500;

}  // namespace

/// libpng's own reading, which reports a fault by jumping back to where it was called from.
struct PngRows::Reader {
    explicit Reader(std::string path) : path(std::move(path)) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // Also runs when `Open` gives up partway, with some of the pointers still null.
    ~Reader() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }

    // libpng requires that its error handler does not return. The message is kept first, since the
    // jump carries only a number.
    [[noreturn]] static void OnFault(png_structp png, png_const_charp message) {
        static_cast<Reader*>(png_get_error_ptr(png))->fault = message;
        png_longjmp(png, 1);
    }
    // Replaces libpng's default, which prints warnings to the error output.
    static void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    [[noreturn]] void Fail() const { throw ContentError(fmt::format("{}: {}", path, fault)); }

    std::string path;
    // Used when a step fails before libpng has reported a message of its own.
    std::string fault = "cannot be read";
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// Each step that may jump back has no object of its own to be left undone.
std::unique_ptr<PngRows> PngRows::Open(const std::string& path) {
    // On the heap because libpng keeps this address for `OnFault`. Handing the pointer on to
    // `PngRows` does not move the object.
    auto reader = std::make_unique<Reader>(path);
    reader->file = std::fopen(Content::Locate(path).value_or(path).c_str(), "rb");
    if (!reader->file) reader->Fail();
    reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader.get(), Reader::OnFault, Reader::OnWarning);
    if (!reader->png || !(reader->info = png_create_info_struct(reader->png))) reader->Fail();
    png_structp png = reader->png;
    png_infop info = reader->info;
    // Faults in the libpng calls below land here. `reader` must not be moved away until the last
    // call that can fail is done.
    if (setjmp(png_jmpbuf(png))) reader->Fail();
    png_init_io(png, reader->file);
    png_read_info(png, info);
    CheckSize(path, png_get_image_width(png, info), png_get_image_height(png, info));

    const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
    png_fixed_point gamma = ScreenGamma;
    const bool hasGamma = png_get_valid(png, info, PNG_INFO_gAMA) && png_get_gAMA_fixed(png, info, &gamma);
    // Samples of 16 bits, interlacing and a foreign gamma are left to `Bitmap::Load`. The size was
    // checked before, so a picture too large throws here as well.
    if (depth > 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        (hasGamma && std::abs(gamma - ScreenGamma) > GammaLeeway)) {
        return nullptr;
    }
    // These steps bring each kind of file to red, green, blue and alpha bytes. A 2-bit grey one is
    // widened to 8 bits, spread over three channels and given an alpha of 255; transparency stored
    // apart from the pixels becomes the alpha instead.
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    const bool hasClear = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (hasClear) png_set_tRNS_to_alpha(png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((type & PNG_COLOR_MASK_ALPHA) == 0 && !hasClear) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // `Read` advances by exactly four bytes per pixel, so a row of another length must not get
    // through.
    if (png_get_rowbytes(png, info) != size_t{png_get_image_width(png, info)} * 4) return nullptr;

    std::unique_ptr<PngRows> rows(new PngRows(std::move(reader)));
    rows->width = static_cast<int>(png_get_image_width(png, info));
    rows->height = static_cast<int>(png_get_image_height(png, info));
    return rows;
}

PngRows::PngRows(std::unique_ptr<Reader> reader) : reader(std::move(reader)) {}

PngRows::~PngRows() = default;

void PngRows::Read(uint8_t* rows, int count) {
    png_structp png = reader->png;
    // Set anew at each call, because the jump target made in `Open` is no longer valid once that
    // function has returned.
    if (setjmp(png_jmpbuf(png))) reader->Fail();
    for (uint8_t* row = rows; row != rows + static_cast<size_t>(count) * width * 4; row += size_t{4} * width) {
        png_read_row(png, row, nullptr);
    }
}

// Not through SDL, whose surfaces would cost two more copies, and share their formats between threads.
Bitmap Bitmap::Load(const std::string& path) {
    png_image file{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on every way out, after the message has been copied into the exception.
    const std::unique_ptr<png_image, void (*)(png_image*)> closer(&file, png_image_free);
    if (png_image_begin_read_from_file(&file, Content::Locate(path).value_or(path).c_str())) {
        CheckSize(path, file.width, file.height);
        file.format = PNG_FORMAT_RGBA;
        Bitmap bitmap{static_cast<int>(file.width), static_cast<int>(file.height)};
        bitmap.pixels.resize(static_cast<size_t>(file.width) * file.height * 4);
        // A stride of 0 means rows packed without gaps, from the top, which is the layout `At`
        // expects.
        if (png_image_finish_read(&file, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw ContentError(fmt::format("{}: {}", path, file.message));
}

void Bitmap::SavePng(const std::string& file) const {
    // SDL takes a pointer to mutable bytes. The surface borrows them without copying, so the
    // bitmap has to outlive it.
    void* const bytes = const_cast<uint8_t*>(pixels.data());
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) Fail("cannot write {}: {}", file, SDL_GetError());
}

bool Bitmap::IsOpaqueRow(int y) const {
    const uint8_t* pixel = At(0, y);
    for (const uint8_t* end = pixel + width * 4; pixel != end; pixel += 4) {
        if (pixel[3] != 255) return false;
    }
    return true;
}

Vector2 Bitmap::OpaqueRows() const {
    std::vector<bool> rows(height);
    for (int y = 0; y < height; ++y) rows[y] = IsOpaqueRow(y);
    return OpaqueRows(rows);
}

// Finds the longest run as a half-open range, trims it and turns it upside down. With rows 2 to 6
// of 8 opaque, the range 2 to 7 is trimmed to 3 to 6, giving the shares 0.25 and 0.625.
Vector2 Bitmap::OpaqueRows(const std::vector<bool>& opaqueRows) {
    const int height = static_cast<int>(opaqueRows.size());
    int first = 0, last = 0;
    for (int y = 0; y < height;) {
        if (!opaqueRows[y]) {
            ++y;
            continue;
        }
        const int start = y;
        while (y < height && opaqueRows[y]) ++y;
        // Of two runs equally long, the upper one stays.
        if (y - start > last - first) std::tie(first, last) = std::pair(start, y);
    }
    // Filtering repeats a texture's outermost rows beyond its edge, so no row is given up there.
    if (first > 0) ++first;
    if (last < height) --last;
    // An inner band of one or two rows has nothing left after the trimming.
    if (last <= first) return {0, 0};
    const auto share = [height](int row) { return 1 - static_cast<float>(row) / static_cast<float>(height); };
    return {share(last), share(first)};
}

PictureId Pictures::Add(std::function<Bitmap()> source) {
    const std::lock_guard lock(sourcesLock);
    Sources().push_back(std::move(source));
    Files().emplace_back();
    // Taken under the same lock as the insertion, so that no other thread's picture can slip in
    // between and shift the id.
    return static_cast<PictureId>(Sources().size()) - 1;
}

PictureId Pictures::AddFile(const std::string& path) {
    const PictureId picture = Add([path] { return Bitmap::Load(path); });
    // `Add` has released the lock by now; calling it with the lock held would deadlock, as the
    // mutex is not recursive.
    const std::lock_guard lock(sourcesLock);
    Files().at(picture) = path;
    return picture;
}

std::optional<std::string> Pictures::File(PictureId picture) {
    const std::lock_guard lock(sourcesLock);
    const std::string& file = Files().at(picture);
    // The name is copied before the lock is released.
    return file.empty() ? std::nullopt : std::optional(file);
}

Bitmap Pictures::Pixels(PictureId picture) {
    std::unique_lock lock(sourcesLock);
    const std::function<Bitmap()>& source = Sources().at(picture);
    // The reference stays valid while others add pictures, so several threads can decode at once.
    // A source may therefore run on more than one thread at a time.
    lock.unlock();
    return source();
}

}  // namespace Engine
