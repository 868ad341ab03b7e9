#include "engine/render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#ifdef __linux__
#include <malloc.h>
#endif

#include "engine/core/Failure.h"
#include "engine/render/Arrival.h"
#include "engine/render/Preloader.h"

namespace Engine {
namespace {

constexpr int PageSize = 2048;
constexpr int LargestShared = 520;
constexpr int ColumnWidth = 8;
/// How long a repacking that did not help puts off the next.
constexpr int64_t GraceFrames = 200;
/// For the large pictures together, with what is drawn of each: enough for the hall's backdrop and the screen that
/// takes its place, or for a court with its players' close-ups, an ultimate and the banner of the settlement, and no
/// more, since the game's peak of memory rides on it. What a frame draws is kept whatever it takes. What a `Preloader`
/// expects is loaded ahead only while it fits, and is dropped again to make room for what is drawn. The others are
/// dropped, those drawn longest ago first, as soon as all would take more: so a stale loading screen does not ride
/// along into a match, nor the court that was not drawn by lot.
constexpr size_t LargeBytes = 16 << 20;
constexpr size_t MostThreads = 8;
/// Shrinking costs more than the decoding. A window that waits for a large picture is held for a few frames at most,
/// and on one thread the hall's backdrop took longer than those to be shrunk, so such a picture is shrunk on so many.
constexpr size_t AwaitedShrinkThreads = 4;
/// A large picture is decoded into its texture in bands of so many rows, a multiple of four so that halving a band
/// pairs the same rows as halving the whole; so many bands at most wait for this thread. A frame that waits for a
/// picture takes each band as it comes, so more waiting ones only lie in memory beside the texture: eight bands of a
/// picture 2,400 texels wide take 5 MB.
constexpr int BandRows = 64;
constexpr size_t MostBands = 3;
/// Held around what is drawn of a large picture, so that a court's jolts stay within it: texels, and a share of what is
/// drawn on each side. A jolt widens the court's view by a little more than a twentieth at most, half on each side.
constexpr int MarginTexels = 16;
constexpr float MarginShare = 1.f / 32;
/// A large picture is held whole unless its drawn part takes at most so much of it, since cutting it costs another
/// decoding.
constexpr float MostPartShare = 0.9f;
/// A large picture drawn smaller than it is is held a little larger than it is drawn, so that none of its texels is
/// magnified as the drawing moves by a fraction of a pixel: a share of its drawn size.
constexpr float ShrinkHeadroom = 1.f / 32;
/// A band of rows of a large picture in which none lets through more than a 23rd of what lies under it is noted: two
/// such layers let through less than a 512th together.
constexpr uint8_t DenseAlpha = 244;
/// How far the cubic filter that shrinks a picture reaches on each side, in texels of what it is shrunk to.
constexpr float FilterReach = 2;
/// A shrunk picture that is drawn larger than it is held is drawn so, magnified, while it is loaded again at its own
/// size in the background, after what a `Preloader` expects: for at most so many frames before it is loaded at once.
constexpr int64_t BlurredFrames = 30;

/// Decoded pictures are large, short-lived and made on many threads. Left to itself, the allocator would raise the size
/// from which it hands memory straight back, and keep each thread's freed pictures for later: that costs more memory
/// than mapping them afresh costs time.
void HandBackLargeBuffers() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

/// The smaller decoded pictures, and what a repacking copies out of the page, lie among blocks that stay, so the
/// allocator keeps their pages when they are freed: in a match that is up to ten megabytes that nothing uses. Handing
/// them back takes a fraction of a millisecond, and only frames that loaded something pay it.
void HandBackFreedPictures() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The most that the large pictures have taken at once.
std::atomic<size_t> mostLargeHeld = 0;

size_t BytesOf(SDL_Texture* texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return size_t{4} * width * height;
}

int KeyOf(const DrawList::Polygon& polygon) {
    return polygon.picture << 3 | polygon.halvings << 1 | int{polygon.grey};
}

/// Calls `work` with every number below `count`, on this thread and others, and waits until all is done.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    const size_t threads = std::min({count, size_t{std::thread::hardware_concurrency()}, MostThreads});
    std::vector<std::future<void>> helpers;
    while (helpers.size() + 1 < threads) helpers.push_back(std::async(takeTurns));
    takeTurns();
    for (std::future<void>& helper : helpers) helper.get();
}

Bitmap Halve(const Bitmap& source) {
    Bitmap half{(source.width + 1) / 2, (source.height + 1) / 2};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = source.At(0, 2 * y);
        const uint8_t* lower = source.At(0, std::min(2 * y + 1, source.height - 1));
        uint8_t* row = half.At(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 8 * x, right = 4 * std::min(2 * x + 1, source.width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                row[4 * x + channel] = (upper[left + channel] + upper[right + channel] + lower[left + channel] +
                                        lower[right + channel] + 2) /
                                       4;
            }
        }
    }
    return half;
}

/// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Bitmap WithMargin(const Bitmap& source) {
    Bitmap framed{source.width + 2, source.height + 2};
    framed.pixels.resize(static_cast<size_t>(framed.width) * framed.height * 4);
    for (int y = 0; y < framed.height; ++y) {
        const uint8_t* row = source.At(0, Clamp(y - 1, 0, source.height - 1));
        std::copy_n(row, 4, framed.At(0, y));
        std::copy_n(row, source.width * 4, framed.At(1, y));
        std::copy_n(row + (source.width - 1) * 4, 4, framed.At(framed.width - 1, y));
    }
    return framed;
}

/// In a page's pixels, with a border of so many.
SDL_Rect PlaceOf(const Rect& area, int border) {
    const glm::ivec2 first = glm::ivec2(glm::round(area.min * float{PageSize})) - border;
    const glm::ivec2 last = glm::ivec2(glm::round(area.max * float{PageSize})) + border;
    return {first.x, first.y, last.x - first.x, last.y - first.y};
}

/// True when no pixel lets anything through.
bool Prepare(Bitmap& bitmap, bool grey, bool premultiply) {
    bool isOpaque = true;
    for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
        if (grey) std::fill_n(pixel, 3, (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
        if (pixel[3] == 255) continue;
        isOpaque = false;
        if (!premultiply) continue;
        const unsigned alpha = pixel[3];
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * alpha / 255;
    }
    return isOpaque;
}

Bitmap CropOf(const Bitmap& source, glm::ivec2 first, glm::ivec2 size) {
    Bitmap part{size.x, size.y};
    part.pixels.resize(size_t{4} * size.x * size.y);
    for (int y = 0; y < size.y; ++y) std::copy_n(source.At(first.x, first.y + y), size_t{4} * size.x, part.At(0, y));
    return part;
}

Rect Union(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// The texels from which a picture of that many, once halved, shows those shares, from its upper left.
Rect TexelsOf(const Rect& shares, glm::ivec2 whole) {
    const Vector2 size(whole);
    return {Vector2(shares.min.x, 1 - shares.max.y) * size, Vector2(shares.max.x, 1 - shares.min.y) * size};
}

/// What a polygon shows of its picture, as a vertex's shares.
Rect SharesOf(std::span<const Vertex> corners) {
    Rect shares{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vertex& corner : corners) shares = Union(shares, {corner.share, corner.share});
    return shares;
}

/// Screen pixels per share of the picture along each of its axes, for a polygon that shows a picture.
Vector2 PerShareOf(std::span<const Vertex> corners) {
    if (corners.size() < 3) return Vector2(0);
    // The two edges from the first corner that span the most of the picture.
    size_t one = 1, other = 2;
    float most = 0;
    for (size_t first = 1; first < corners.size(); ++first) {
        for (size_t second = first + 1; second < corners.size(); ++second) {
            const Vector2 along = corners[first].share - corners[0].share;
            const Vector2 across = corners[second].share - corners[0].share;
            const float spanned = std::abs(along.x * across.y - along.y * across.x);
            if (spanned > most) std::tie(most, one, other) = std::tuple(spanned, first, second);
        }
    }
    if (most <= 0) return Vector2(0);
    const Vector2 along = corners[one].share - corners[0].share, across = corners[other].share - corners[0].share;
    const Vector2 alongPlace = corners[one].position - corners[0].position;
    const Vector2 acrossPlace = corners[other].position - corners[0].position;
    // The columns of the map from shares to places.
    return {glm::length(alongPlace * across.y - acrossPlace * along.y) / most,
            glm::length(acrossPlace * along.x - alongPlace * across.x) / most};
}

/// The cubic that keeps edges sharp without ringing much, for a distance in texels of what is made.
float Cubic(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
    if (x < 2) return ((-0.5f * x + 2.5f) * x - 4) * x + 2;
    return 0;
}

/// Red, green, blue and alpha at once, as the processor's vector instructions take them.
using Texel = float __attribute__((vector_size(16)));
using Levels = int __attribute__((vector_size(16)));
using Quad = uint8_t __attribute__((vector_size(4)));

/// Shrinks a picture a few rows at a time as they come from the top, so that only a few rows of it are kept: each
/// texel made is the cubic filter's mean of the texels that it covers, widened by the shrinking so that no detail
/// aliases. The columns may be shared among threads, each of which makes the same texels as one thread would.
class Shrinker {
public:
    Shrinker(glm::ivec2 from, glm::ivec2 to, bool premultiplied, size_t threads = 1)
        : columns(TapsOf(from.x, to.x)),
          rows(TapsOf(from.y, to.y)),
          width(to.x),
          premultiplied(premultiplied),
          slices(std::clamp(threads, size_t{1}, static_cast<size_t>(to.x))) {
        size_t most = 1;
        for (const Taps& taps : rows) most = std::max(most, taps.weights.size());
        kept.assign(most, std::vector<Texel>(to.x));
    }

    /// Takes the next rows of the picture, and gives back the rows of the shrunk picture that they complete.
    Bitmap Add(const Bitmap& band) {
        const int added = taken + band.height;
        size_t completed = next;
        while (completed < rows.size() && IsComplete(rows[completed], added)) ++completed;
        Bitmap made{width, static_cast<int>(completed - next)};
        made.pixels.resize(size_t{4} * made.width * made.height);
        InParallel(slices, [&](size_t slice) {
            const int first = static_cast<int>(static_cast<size_t>(width) * slice / slices);
            const int last = static_cast<int>(static_cast<size_t>(width) * (slice + 1) / slices);
            ShrinkColumns(band, first, last, made);
        });
        taken = added;
        next = completed;
        return made;
    }

private:
    /// The texels that one texel made is the mean of, from `first`, with their weights.
    struct Taps {
        int first = 0;
        std::vector<float> weights;
    };

    // Near an edge, the weights of the texels inside are made to add up to one.
    static std::vector<Taps> TapsOf(int from, int to) {
        std::vector<Taps> all(to);
        const float step = static_cast<float>(from) / static_cast<float>(to);
        const float widening = std::max(step, 1.f);
        const float reach = FilterReach * widening;
        for (int index = 0; index < to; ++index) {
            const float middle = (static_cast<float>(index) + 0.5f) * step - 0.5f;
            int first = std::max(static_cast<int>(std::floor(middle - reach)) + 1, 0);
            int last = std::min(static_cast<int>(std::ceil(middle + reach)) - 1, from - 1);
            const auto weightOf = [&](int source) { return Cubic((static_cast<float>(source) - middle) / widening); };
            while (first < last && weightOf(first) == 0) ++first;
            while (last > first && weightOf(last) == 0) --last;
            Taps& taps = all[index];
            taps.first = first;
            float total = 0;
            for (int source = first; source <= last; ++source) total += taps.weights.emplace_back(weightOf(source));
            for (float& weight : taps.weights) weight /= total;
        }
        return all;
    }

    static bool IsComplete(const Taps& taps, int taken) {
        return taps.first + static_cast<int>(taps.weights.size()) <= taken;
    }

    /// The columns from `first` to before `last` of the band's rows, and of the rows of `made` that they complete.
    void ShrinkColumns(const Bitmap& band, int first, int last, Bitmap& made) {
        const int from = columns[first].first;
        const int to = columns[last - 1].first + static_cast<int>(columns[last - 1].weights.size());
        std::vector<Texel> wide(to - from), sum(last - first);
        int rowsTaken = taken;
        size_t row = next;
        int madeRow = 0;
        for (int y = 0; y < band.height; ++y) {
            const uint8_t* bytes = band.At(from, y);
            for (Texel& texel : wide) {
                Quad quad;
                std::memcpy(&quad, bytes, sizeof quad);
                texel = __builtin_convertvector(__builtin_convertvector(quad, Levels), Texel);
                bytes += 4;
            }
            Texel* narrowed = &kept[static_cast<size_t>(rowsTaken++) % kept.size()][first];
            for (int column = first; column < last; ++column) {
                const Taps& taps = columns[column];
                Texel texel{};
                const Texel* source = &wide[taps.first - from];
                for (const float weight : taps.weights) texel += weight * *source++;
                *narrowed++ = texel;
            }
            for (; row < rows.size() && IsComplete(rows[row], rowsTaken); ++row) {
                Make(rows[row], first, sum, made.At(first, madeRow++));
            }
        }
    }

    void Make(const Taps& taps, int first, std::vector<Texel>& sum, uint8_t* bytes) const {
        std::ranges::fill(sum, Texel{});
        for (size_t tap = 0; tap < taps.weights.size(); ++tap) {
            const float weight = taps.weights[tap];
            const Texel* narrowed = &kept[(taps.first + tap) % kept.size()][first];
            for (Texel& texel : sum) texel += weight * *narrowed++;
        }
        for (const Texel& texel : sum) {
            // The filter overshoots at sharp edges; a colour multiplied by alpha stays within it.
            const float alpha = std::clamp(texel[3], 0.f, 255.f);
            const float most = premultiplied ? alpha : 255.f;
            const Texel highest{most, most, most, alpha};
            Texel clamped = texel < 0 ? Texel{} : texel;
            clamped = clamped > highest ? highest : clamped;
            // Rounded half away from zero, as all of them are at least zero, in one instruction for the four.
            const Levels levels = __builtin_convertvector(clamped + 0.5f, Levels);
            for (int channel = 0; channel < 4; ++channel) *bytes++ = static_cast<uint8_t>(levels[channel]);
        }
    }

    std::vector<Taps> columns, rows;
    int width;
    bool premultiplied;
    size_t slices;
    /// The latest rows taken, narrowed, by their index modulo their count.
    std::vector<std::vector<Texel>> kept;
    int taken = 0;
    size_t next = 0;
};

/// The least alpha in a picture's row.
uint8_t LeastAlpha(const Bitmap& bitmap, int y) {
    uint8_t least = 255;
    const uint8_t* pixel = bitmap.At(0, y);
    for (const uint8_t* end = pixel + size_t{4} * bitmap.width; pixel != end; pixel += 4)
        least = std::min(least, pixel[3]);
    return least;
}

/// The longest band of rows that let through at most a little of what lies under them, less the rows at its inner ends
/// that filtering mixes with those outside, and the most that the band lets through: for the least alpha of each row,
/// from the top.
std::pair<Vector2, float> DenseBandOf(const std::vector<uint8_t>& leastAlphas) {
    std::vector<bool> isDense(leastAlphas.size());
    for (size_t y = 0; y < leastAlphas.size(); ++y) isDense[y] = leastAlphas[y] >= DenseAlpha;
    const Vector2 rows = Bitmap::OpaqueRows(isDense);
    if (rows.y <= rows.x) return {{0, 0}, 1};
    // Filtering reads the row beyond each end of what is kept, and the band took those in.
    const auto rowAt = [&](float share) {
        return static_cast<int>(std::lround((1 - share) * static_cast<float>(leastAlphas.size())));
    };
    const int first = std::max(rowAt(rows.y) - 1, 0);
    const int last = std::min(rowAt(rows.x) + 1, static_cast<int>(leastAlphas.size()));
    const uint8_t least = *std::min_element(leastAlphas.begin() + first, leastAlphas.begin() + last);
    return {rows, 1 - static_cast<float>(least) / 255};
}

std::pair<Vector2, float> DenseBandOf(const Bitmap& bitmap) {
    std::vector<uint8_t> leastAlphas(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) leastAlphas[y] = LeastAlpha(bitmap, y);
    return DenseBandOf(leastAlphas);
}

bool IsClear(const Bitmap& bitmap) {
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
        if (bitmap.pixels[alpha] != 0) return false;
    }
    return true;
}

}  // namespace

TextureCache::View TextureCache::Joined(const View& one, const View& other) {
    return {Union(one.shares, other.shares), glm::max(one.perShare, other.perShare)};
}

TextureCache::Part TextureCache::WorthHolding(const Part& part) {
    const Part whole = Part::Whole(part.whole);
    const float share = static_cast<float>(part.Bytes()) / static_cast<float>(whole.Bytes());
    return share <= MostPartShare ? part : whole;
}

TextureCache::Part TextureCache::Part::Around(const Rect& shares, Vector2 perShare, glm::ivec2 whole) {
    const Rect texels = TexelsOf(shares, whole);
    const glm::ivec2 margin = glm::ivec2(glm::ceil(texels.Size() * MarginShare)) + MarginTexels;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(texels.min)) - margin, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(texels.max)) + margin, whole);
    if (glm::any(glm::lessThanEqual(last, first))) return Whole(whole);
    Part part{first, last - first, whole, last - first};
    const Vector2 perTexel = perShare / Vector2(whole) * (1 + ShrinkHeadroom);
    for (int axis = 0; axis < 2; ++axis) {
        if (perTexel[axis] <= 0 || perTexel[axis] >= 1) continue;
        const int held = static_cast<int>(std::ceil(static_cast<float>(part.size[axis]) * perTexel[axis]));
        part.held[axis] = Clamp(held, 1, part.size[axis]);
    }
    return part;
}

// Filtering reads the texel beyond the one whose centre is nearest, so a cut edge keeps one texel away; a shrunk one
// keeps the filter's reach besides, since the shrinking saw nothing beyond the edge.
bool TextureCache::Part::Covers(const Rect& shares, Vector2 perShare) const {
    const Rect texels = TexelsOf(shares, whole);
    for (int axis = 0; axis < 2; ++axis) {
        const int last = first[axis] + size[axis];
        const float shrink = static_cast<float>(held[axis]) / static_cast<float>(size[axis]);
        const bool isShrunk = held[axis] < size[axis];
        if (isShrunk && perShare[axis] / static_cast<float>(whole[axis]) > shrink) return false;
        const float reach = isShrunk ? std::ceil((FilterReach + 1) / shrink) : 1;
        if (first[axis] > 0 && texels.min[axis] < static_cast<float>(first[axis]) + reach) return false;
        if (last < whole[axis] && texels.max[axis] > static_cast<float>(last) - reach) return false;
    }
    return true;
}

Rect TextureCache::Part::Area() const {
    const Vector2 held(size);
    return {-Vector2(first) / held, Vector2(whole - first) / held};
}

Vector2 TextureCache::Part::RowsOfWhole(Vector2 rows) const {
    if (rows.y <= rows.x) return {0, 0};
    const auto ofWhole = [&](float share) {
        return 1 -
               (static_cast<float>(first.y) + (1 - share) * static_cast<float>(size.y)) / static_cast<float>(whole.y);
    };
    return {ofWhole(rows.x), ofWhole(rows.y)};
}

/// A large picture's rows on their way from a thread that decodes them into its texture, a band at a time: no whole
/// decoded copy lies beside the texture. The texture is made and filled on the renderer's thread; the decoding begins
/// before it is made, since making one takes milliseconds. Only the rows and columns of the part that it holds are
/// kept.
class TextureCache::Stream {
public:
    /// One that a window waits for is shrunk on several threads.
    Stream(std::unique_ptr<PngRows> rows, const DrawList::Polygon& polygon, bool premultiply, const Part& part,
           bool isAwaited = false)
        : part(part),
          rows(std::move(rows)),
          polygon(polygon),
          premultiply(premultiply),
          shrinkThreads(isAwaited ? AwaitedShrinkThreads : 1),
          worker([this] { Decode(); }) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        {
            const std::lock_guard hold(lock);
            stops = true;
        }
        changed.notify_all();
        worker.join();
    }

    /// The picture's size once halved as the polygon asks.
    static glm::ivec2 SizeOf(const PngRows& rows, int halvings) {
        glm::ivec2 size(rows.Width(), rows.Height());
        for (int done = 0; done < halvings; ++done) size = (size + 1) / 2;
        return size;
    }

    /// As it goes into its texture.
    glm::ivec2 Size() const { return part.held; }
    size_t Bytes() const { return part.Bytes(); }

    /// Copies into the texture what is decoded, and when `waits`, waits for the rest. True once all is there.
    bool Fill(bool waits) {
        while (true) {
            std::deque<Band> taken;
            bool isEnd = false;
            {
                std::unique_lock hold(lock);
                if (waits) changed.wait(hold, [&] { return !ready.empty() || isDone; });
                taken.swap(ready);
                isEnd = isDone;
            }
            changed.notify_all();
            for (const Band& band : taken) {
                const SDL_Rect place{0, band.top, band.pixels.width, band.pixels.height};
                SDL_UpdateTexture(texture.get(), &place, band.pixels.pixels.data(), band.pixels.width * 4);
            }
            if (isEnd && taken.empty()) return true;
            if (!waits && !isEnd) return false;
        }
    }

    Slot Finish() {
        if (fault) std::rethrow_exception(fault);
        const auto [denseRows, leaks] = isOpaque ? std::pair(Vector2{0, 0}, 1.F) : DenseBandOf(leastAlphas);
        return {texture.get(), part.Area(),
                isOpaque,      isOpaque ? Vector2{0, 0} : part.RowsOfWhole(Bitmap::OpaqueRows(opaqueRows)),
                false,         part.RowsOfWhole(denseRows),
                leaks};
    }

    /// Null until it is given one.
    Texture texture{nullptr, SDL_DestroyTexture};
    const Part part;

private:
    struct Band {
        int top = 0;
        Bitmap pixels;
    };

    // A part that begins at an even texel pairs the same pixels in halving as the whole does.
    void Decode() {
        try {
            const int texel = 1 << polygon.halvings;
            const glm::ivec2 first = part.first * texel;
            const glm::ivec2 last =
                glm::min((part.first + part.size) * texel, glm::ivec2(rows->Width(), rows->Height()));
            const bool isCut = first.x > 0 || last.x < rows->Width();
            std::vector<uint8_t> row(size_t{4} * rows->Width());
            for (int y = 0; y < first.y && !IsStopped(); ++y) rows->Read(row.data(), 1);
            std::optional<Shrinker> shrinker;
            if (part.IsShrunk()) shrinker.emplace(part.size, part.held, premultiply, shrinkThreads);
            int shrunkTop = 0;
            for (int top = first.y; top < last.y && !IsStopped(); top += BandRows) {
                Bitmap band{last.x - first.x, std::min(BandRows, last.y - top)};
                band.pixels.resize(static_cast<size_t>(band.width) * band.height * 4);
                for (int y = 0; y < band.height && isCut; ++y) {
                    rows->Read(row.data(), 1);
                    std::copy_n(row.data() + size_t{4} * first.x, size_t{4} * band.width, band.At(0, y));
                }
                if (!isCut) rows->Read(band.pixels.data(), band.height);
                isOpaque = Prepare(band, polygon.grey, premultiply) && isOpaque;
                for (int done = 0; done < polygon.halvings; ++done) band = Halve(band);
                if (!shrinker) {
                    Send((top - first.y) >> polygon.halvings, std::move(band));
                    continue;
                }
                Bitmap shrunk = shrinker->Add(band);
                if (shrunk.height == 0) continue;
                const int shrunkRows = shrunk.height;
                Send(std::exchange(shrunkTop, shrunkTop + shrunkRows), std::move(shrunk));
            }
        } catch (...) {
            fault = std::current_exception();
        }
        {
            const std::lock_guard hold(lock);
            isDone = true;
        }
        changed.notify_all();
    }

    bool IsStopped() {
        const std::lock_guard hold(lock);
        return stops;
    }

    /// Hands a band of rows of the texture to the renderer's thread, once it has room for them.
    void Send(int top, Bitmap band) {
        for (int y = 0; y < band.height; ++y) {
            leastAlphas.push_back(LeastAlpha(band, y));
            opaqueRows.push_back(leastAlphas.back() == 255);
        }
        std::unique_lock hold(lock);
        changed.wait(hold, [&] { return ready.size() < MostBands || stops; });
        ready.push_back({top, std::move(band)});
        hold.unlock();
        changed.notify_all();
    }

    std::unique_ptr<PngRows> rows;
    DrawList::Polygon polygon;
    bool premultiply;
    size_t shrinkThreads;
    /// Found by the decoding thread, and read once it is done.
    bool isOpaque = true;
    std::vector<bool> opaqueRows;
    std::vector<uint8_t> leastAlphas;
    std::exception_ptr fault;

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Band> ready;
    bool isDone = false;
    bool stops = false;
    std::thread worker;
};

/// Pictures decoded before any cache asks for them, by a few threads that end when nothing is left to do. A thread that
/// has ended is joined when more work comes, so that its stack is given back.
class TextureCache::Ahead {
public:
    static Ahead& Only() {
        static Ahead ahead;
        return ahead;
    }

    Ahead(const Ahead&) = delete;
    // What is still queued as the program ends is not decoded.
    ~Ahead() {
        {
            const std::lock_guard hold(lock);
            queued.clear();
        }
        for (std::thread& worker : workers) worker.join();
    }

    void Add(const std::vector<PictureId>& pictures) {
        const std::lock_guard hold(lock);
        for (const PictureId picture : pictures) {
            if (!pending.contains(picture) && !done.contains(picture)) {
                queued.push_back(picture);
                pending.insert(picture);
            }
        }
        JoinEnded();
        const size_t wanted = std::min({queued.size(), size_t{std::thread::hardware_concurrency()}, MostThreads});
        for (; busy < wanted; ++busy) workers.emplace_back([this] { Work(); });
    }

    bool Has(PictureId picture) {
        const std::lock_guard hold(lock);
        return pending.contains(picture) || done.contains(picture);
    }

    /// Waits for it while it is on its way.
    std::optional<Load> Take(PictureId picture) {
        std::unique_lock hold(lock);
        finished.wait(hold, [&] { return !pending.contains(picture); });
        auto taken = done.extract(picture);
        if (taken.empty()) return std::nullopt;
        return std::move(taken.mapped());
    }

private:
    Ahead() = default;

    void Work() {
        std::unique_lock hold(lock);
        while (!queued.empty()) {
            Load load{{.picture = queued.front()}};
            queued.pop_front();
            hold.unlock();
            load.Decode(true);
            hold.lock();
            const PictureId picture = load.polygon.picture;
            done.insert_or_assign(picture, std::move(load));
            pending.erase(picture);
            finished.notify_all();
        }
        --busy;
        ended.push_back(std::this_thread::get_id());
        finished.notify_all();
    }

    // Called with the lock held. A thread that has said it ended takes the lock no more, so it is only returning.
    void JoinEnded() {
        std::erase_if(workers, [&](std::thread& worker) {
            if (std::ranges::find(ended, worker.get_id()) == ended.end()) return false;
            worker.join();
            return true;
        });
        ended.clear();
    }

    std::mutex lock;
    std::condition_variable finished;
    std::deque<PictureId> queued;
    /// Queued or being decoded.
    std::set<PictureId> pending;
    std::map<PictureId, Load> done;
    size_t busy = 0;
    std::vector<std::thread> workers;
    /// Workers that have ended and are not yet joined.
    std::vector<std::thread::id> ended;
};

void TextureCache::DecodeAhead(const std::vector<PictureId>& pictures) {
    Ahead::Only().Add(pictures);
}

bool TextureCache::TakeDecodedAhead(Load& load) const {
    const DrawList::Polygon& polygon = load.polygon;
    if (polygon.halvings > 0 || polygon.grey || !Ahead::Only().Has(polygon.picture)) return false;
    std::optional<Load> taken = Ahead::Only().Take(polygon.picture);
    if (!taken || !isPremultiplied) return false;
    load = std::move(*taken);
    return true;
}

void TextureCache::Load::Decode(bool premultiply, PngRows* rows) {
    if (isPrepared || fault || stream) return;
    try {
        if (rows) {
            bitmap = {rows->Width(), rows->Height()};
            bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
            rows->Read(bitmap.pixels.data(), bitmap.height);
        } else {
            bitmap = Pictures::Pixels(polygon.picture);
        }
        isOpaque = Prepare(bitmap, polygon.grey, premultiply);
        isClear = IsClear(bitmap);
        isPrepared = true;
        Fit();
    } catch (...) {
        fault = std::current_exception();
    }
}

void TextureCache::Load::Fit() {
    for (int done = 0; done < polygon.halvings; ++done) bitmap = Halve(bitmap);
    isShared = SharesPage(bitmap.width, bitmap.height);
    if (isShared) bitmap = WithMargin(bitmap);
    opaqueRows = isShared || isOpaque ? Vector2{0, 0} : bitmap.OpaqueRows();
    if (!isShared && !isOpaque) std::tie(denseRows, leaks) = DenseBandOf(bitmap);
}

bool TextureCache::SharesPage(int width, int height) {
    return width * height <= LargestShared * LargestShared && std::max(width, height) <= 2 * LargestShared;
}

size_t TextureCache::LargeBudget() {
    return LargeBytes;
}

size_t TextureCache::MostLargeHeld() {
    return mostLargeHeld;
}

// Every frame draws on the first page, and making one takes a good part of a frame.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer) {
    HandBackLargeBuffers();
    isPremultiplied = SDL_SetTextureBlendMode(MakeTexture(1, 1).get(), BlendMode(false)) == 0;
    pages.push_back({MakeTexture(PageSize, PageSize, SDL_TEXTUREACCESS_TARGET)});
}

TextureCache::~TextureCache() = default;

SDL_BlendMode TextureCache::BlendMode(bool additive) const {
    if (!isPremultiplied) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// When the first page would overflow, mostly with pictures of screens long gone, it is filled afresh, since a frame
// that is spread over two pages takes many more draw calls.
void TextureCache::BeginFrame(const DrawList& list, size_t firstSeen,
                              std::optional<std::chrono::steady_clock::time_point> waitsUntil) {
    ++frame;
    this->firstSeen = firstSeen;
    isUncovered = false;
    expected = Preloader::TakeExpected();
    later.reset();
    NoteDrawnParts(list);
    std::vector<Load> loads = DecodeNew(list);
    std::ranges::move(DecodeExpected(), std::back_inserter(loads));
    if (waitsUntil) AwaitArriving(*waitsUntil);
    std::ranges::move(TakeStreamed(), std::back_inserter(loads));
    std::ranges::move(TakeArrived(), std::back_inserter(loads));
    if (loads.empty()) loads = TakeDecoded();
    TallestFirst(loads);
    const bool repacks = frame >= nextRepack && !FitOnFirstPage(loads);
    if (repacks) Repack(list, loads);
    FillSideBySide(loads);
    for (size_t index = 0; index < loads.size(); ++index) {
        Guarded([&] { Upload(loads[index], std::span(loads).subspan(index + 1)); });
        loads[index].bitmap = {};
    }
    // What failed to load took its texture with it.
    filling = 0;
    if (!loads.empty()) HandBackFreedPictures();
    if (expected.dropsTheRest) {
        std::erase_if(entries, [&](const auto& item) { return item.second.own && item.second.lastDrawn < frame; });
    }
    NoteExpectedHeld();
    const auto isHeld = [&](const DrawList::Polygon& polygon) {
        const auto entry = entries.find(KeyOf(polygon));
        return entry != entries.end() && entry->second.slot.texture;
    };
    Arrival::NoteLoaded(std::ranges::none_of(
        list.polygons, [&](const DrawList::Polygon& polygon) { return polygon.isArriving && !isHeld(polygon); }));
    StartCutting(repacks);
    StartLater(repacks);
    if (repacks && pages.size() > 1) nextRepack = frame + GraceFrames;
    MakeRoom(0, false);
    mostLargeHeld = std::max(mostLargeHeld.load(), LargeHeld());
}

void TextureCache::NoteDrawnParts(const DrawList& list) {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    // What a screen of another size shows of them is not known yet, and it is not that their views move.
    const bool isResized = size != screen;
    if (isResized) sights.clear();
    screen = size;
    drawn.clear();
    for (size_t index = firstSeen; index < list.polygons.size(); ++index) {
        const DrawList::Polygon& polygon = list.polygons[index];
        const int key = KeyOf(polygon);
        // Whether a picture that is not loaded yet is a large one is known once it is opened.
        const auto entry = entries.find(key);
        if (entry != entries.end() && !entry->second.own && !streaming.contains(key)) continue;
        const std::span corners = std::span(list.vertices).subspan(polygon.firstVertex, polygon.vertexCount);
        const View view{SharesOf(corners), PerShareOf(corners)};
        const auto [place, isNew] = drawn.try_emplace(key, view);
        if (!isNew) place->second = Joined(place->second, view);
    }
    for (const auto& [key, view] : drawn) {
        const auto entry = entries.find(key);
        const bool isHeld = entry != entries.end() && entry->second.own;
        const auto stream = streaming.find(key);
        const bool isComing = stream != streaming.end();
        if (!isHeld && !isComing) continue;
        const Part& part = isHeld ? entry->second.part : stream->second->part;
        if (!part.Covers(view.shares, view.perShare)) {
            const bool isInside = part.Covers(view.shares, Vector2(0));
            if (!isResized) (isInside ? sights[key].grows : sights[key].moves) = true;
            if (isInside && isHeld && !isResized && KeepsBlurred(entry->second, isComing)) {
                sights[key].seen = Joined(sights[key].seen, view);
                continue;
            }
            if (isHeld) entries.erase(entry);
            if (isComing) streaming.erase(stream);
            continue;
        }
        const auto [sight, isNew] = sights.try_emplace(key, Sight{view});
        if (!isNew) sight->second.seen = Joined(sight->second.seen, view);
    }
}

// Loaded again beside itself, it does not hold up the frame.
bool TextureCache::KeepsBlurred(Entry& entry, bool isComing) const {
    if (isComing) return true;
    if (entry.blurredSince == 0) entry.blurredSince = frame;
    return frame - entry.blurredSince <= BlurredFrames;
}

TextureCache::Part TextureCache::PartToHold(int key, glm::ivec2 whole) const {
    const auto sight = sights.find(key);
    if (sight != sights.end() && sight->second.moves) return Part::Whole(whole);
    const auto now = drawn.find(key);
    if (sight == sights.end() && now == drawn.end()) return Part::Whole(whole);
    View view = sight != sights.end() ? sight->second.seen : now->second;
    if (now != drawn.end()) view = Joined(view, now->second);
    if (sight != sights.end() && sight->second.grows) view.perShare = Vector2(0);
    return WorthHolding(Part::Around(view.shares, view.perShare, whole));
}

// Before anything large is loaded ahead, so that the whole is let go soon, but as a background decoding begins: after
// the frame's own.
void TextureCache::StartCutting(bool repacks) {
    const std::optional<int> key = NextCut(!later);
    if (repacks || !streaming.empty() || !key) return;
    const DrawList::Polygon polygon{.picture = *key >> 3, .halvings = *key >> 1 & 3, .grey = (*key & 1) != 0};
    if (std::unique_ptr<Stream> stream = StartStream(polygon, false)) {
        streaming[*key] = std::move(stream);
    }
}

// Cutting lets go of the most, and is done first. Shrinking alone, or loading again one that is shrunk, waits for what
// is to be loaded ahead.
std::optional<int> TextureCache::NextCut(bool isIdle) const {
    for (const auto& [key, view] : drawn) {
        const auto entry = entries.find(key);
        if (entry == entries.end() || !entry->second.own || !Pictures::File(key >> 3)) continue;
        // Until it is there, the part lies beside what it takes the place of.
        const Part part = PartToHold(key, entry->second.part.whole);
        const Part cut = isIdle ? part : part.Unshrunk();
        const bool isSmaller =
            static_cast<float>(cut.Bytes()) <= MostPartShare * static_cast<float>(entry->second.ownBytes);
        const bool isBlurred = isIdle && entry->second.blurredSince > 0;
        if ((isSmaller || isBlurred) && FitsExpected(part.Bytes())) return key;
    }
    return std::nullopt;
}

std::vector<TextureCache::Load> TextureCache::DecodeNew(const DrawList& list) {
    std::vector<Load> loads, arrivals;
    std::set<int> shown, arrivalKeys, stillReturning;
    std::vector<const DrawList::Polygon*> hidden;
    for (size_t index = 0; index < list.polygons.size(); ++index) {
        const DrawList::Polygon& polygon = list.polygons[index];
        const int key = KeyOf(polygon);
        if (index < firstSeen) {
            hidden.push_back(&polygon);
            continue;
        }
        if (hiddenAway.contains(key) || returning.contains(key)) {
            const auto held = entries.find(key);
            if (held == entries.end() || !held->second.slot.texture) stillReturning.insert(key);
        }
        // What was decoded ahead is taken as a drawn picture takes it. What is still being decoded in the background is
        // waited for by a window that waits to be shown, and not by the frame.
        const bool isUnderWay = streaming.contains(key) || coming.contains(key);
        const bool isComing = isUnderWay || Ahead::Only().Has(polygon.picture);
        if (polygon.isArriving && !entries.contains(key) && (isUnderWay || !isComing)) {
            if (!isComing && arrivalKeys.insert(key).second) arrivals.push_back({polygon});
            continue;
        }
        const auto [entry, isNew] = entries.try_emplace(key);
        entry->second.lastDrawn = entry->second.lastShown = frame;
        entry->second.hasShown = true;
        shown.insert(key);
        if (isNew) loads.push_back({polygon});
    }
    returning = std::move(stillReturning);
    isUncovered = !returning.empty();
    NoteHidden(hidden, shown);
    Decode(loads);
    DecodeArriving(std::move(arrivals));
    return loads;
}

// All at once, as a drawn frame's are decoded, but on other threads, while the frames go on.
void TextureCache::DecodeArriving(std::vector<Load> loads) {
    if (loads.empty() || arriving.valid()) return;
    arriving = std::async(std::launch::async, [loads = std::move(loads), premultiply = isPremultiplied]() mutable {
        InParallel(loads.size(), [&](size_t index) {
            Load& load = loads[index];
            std::unique_ptr<PngRows> rows = OpenRows(load.polygon);
            if (rows) {
                const glm::ivec2 size = Stream::SizeOf(*rows, load.polygon.halvings);
                load.isLarge = !SharesPage(size.x, size.y);
                if (load.isLarge) return;
            }
            load.Decode(premultiply, rows.get());
        });
        return std::move(loads);
    });
}

void TextureCache::AwaitArriving(std::chrono::steady_clock::time_point until) {
    if (arriving.valid()) arriving.wait_until(until);
    if (!coming.empty()) coming.begin()->second.wait_until(until);
    if (streaming.empty()) return;
    Stream& stream = *streaming.begin()->second;
    while (!stream.Fill(false) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::vector<TextureCache::Load> TextureCache::TakeArrived() {
    std::vector<Load> loads;
    if (!arriving.valid() || arriving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return loads;
    for (Load& load : arriving.get()) {
        const int key = KeyOf(load.polygon);
        // Drawn meanwhile, or coming already.
        if (entries.contains(key) || streaming.contains(key)) continue;
        if (load.isLarge) {
            if (!streaming.empty()) continue;
            if (std::unique_ptr<Stream> stream = StartStream(load.polygon, false, nullptr, true)) {
                streaming[key] = std::move(stream);
            }
            continue;
        }
        entries[key].lastDrawn = frame;
        loads.push_back(std::move(load));
    }
    return loads;
}

// A picture that was shown before the cover came is not wanted until the cover goes; one that was not is most likely
// what the cover will give way to, such as the hall behind the loading screen.
void TextureCache::NoteHidden(const std::vector<const DrawList::Polygon*>& hidden, const std::set<int>& shown) {
    covered.clear();
    isUncovered = isUncovered || std::ranges::any_of(hiddenAway, [&](int key) { return shown.contains(key); });
    std::set<int> stillAway;
    for (const DrawList::Polygon* polygon : hidden) {
        const int key = KeyOf(*polygon);
        if (shown.contains(key)) continue;
        const auto entry = entries.find(key);
        if (entry == entries.end()) {
            if (hiddenAway.contains(key)) {
                stillAway.insert(key);
            } else {
                DecodeLater(*polygon);
            }
        } else if (entry->second.own && entry->second.hasShown && !expected.large.contains(polygon->picture)) {
            covered.insert(key);
        } else {
            entry->second.lastDrawn = entry->second.lastShown = frame;
        }
    }
    hiddenAway = std::move(stillAway);
}

void TextureCache::LetGoOfCovered() {
    if (!covered.empty()) coverCame = frame;
    for (const int key : std::exchange(covered, {})) {
        entries.erase(key);
        streaming.erase(key);
        hiddenAway.insert(key);
    }
}

bool TextureCache::DecodeLater(const DrawList::Polygon& polygon) {
    const auto size = largeSizes.find(KeyOf(polygon));
    if (size != largeSizes.end() && !FitsExpected(size->second)) return false;
    if (coming.empty() && streaming.empty() && !later) later = polygon;
    return true;
}

void TextureCache::StartLater(bool repacks) {
    const std::optional<DrawList::Polygon> polygon = std::exchange(later, std::nullopt);
    if (!polygon || repacks || !coming.empty() || !streaming.empty()) return;
    // What the frame drew since it was asked for may leave no room for a large one of a known size: its file is not
    // opened again only to be refused, as it would be in each frame that a cover lies over it.
    const auto size = largeSizes.find(KeyOf(*polygon));
    if (size != largeSizes.end() && !FitsExpected(size->second)) return;
    bool isRefused = false;
    if (std::unique_ptr<Stream> stream = StartStream(*polygon, false, &isRefused)) {
        streaming[KeyOf(*polygon)] = std::move(stream);
        return;
    }
    if (isRefused) return;
    coming[KeyOf(*polygon)] = std::async(std::launch::async, [polygon = *polygon, premultiply = isPremultiplied] {
        Load load{polygon};
        load.Decode(premultiply);
        return load;
    });
}

// Each file is opened once, on any thread, and read whole where it is small. A large one's decoding begins there,
// before its texture is made, which takes milliseconds of this thread's own.
void TextureCache::Decode(std::vector<Load>& loads) {
    for (Load& load : loads) TakeAhead(load);
    const bool premultiply = isPremultiplied;
    const auto decode = [&loads, premultiply, this](size_t index) {
        Load& load = loads[index];
        if (load.isPrepared || load.fault || load.stream) return;
        std::unique_ptr<PngRows> rows = OpenRows(load.polygon);
        if (rows) {
            const glm::ivec2 size = Stream::SizeOf(*rows, load.polygon.halvings);
            if (!SharesPage(size.x, size.y)) {
                // Shrinking costs more than decoding: it is done later, in the background.
                const Part part = WorthHolding(PartToHold(KeyOf(load.polygon), size).Unshrunk());
                load.stream = std::make_unique<Stream>(std::move(rows), load.polygon, premultiply, part);
                return;
            }
        }
        load.Decode(premultiply, rows.get());
    };
    if (!loads.empty()) InParallel(loads.size(), decode);
    for (Load& load : loads) {
        if (!load.stream || load.stream->texture) continue;
        largeSizes[KeyOf(load.polygon)] = load.stream->Bytes();
        GiveTexture(*load.stream, true);
        filling += load.stream->Bytes();
    }
    std::erase_if(coming, [](const auto& begun) { return !begun.second.valid(); });
}

void TextureCache::FillSideBySide(std::vector<Load>& loads) {
    if (std::ranges::count_if(loads, [](const Load& load) { return load.stream != nullptr; }) < 2) return;
    for (bool isFilled = false; !isFilled;) {
        isFilled = true;
        for (Load& load : loads) {
            if (load.stream) isFilled = load.stream->Fill(false) && isFilled;
        }
        if (!isFilled) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::unique_ptr<PngRows> TextureCache::OpenRows(const DrawList::Polygon& polygon) {
    const std::optional<std::string> file = Pictures::File(polygon.picture);
    if (!file) return nullptr;
    try {
        return PngRows::Open(*file);
    } catch (const ContentError&) {
        // Read whole instead, which tells what is wrong with it.
        return nullptr;
    }
}

std::unique_ptr<TextureCache::Stream> TextureCache::StartStream(const DrawList::Polygon& polygon, bool isDrawn,
                                                                bool* isRefused, bool isAwaited) {
    std::unique_ptr<PngRows> rows = OpenRows(polygon);
    if (!rows) return nullptr;
    const glm::ivec2 size = Stream::SizeOf(*rows, polygon.halvings);
    if (SharesPage(size.x, size.y)) return nullptr;
    const Part part = PartToHold(KeyOf(polygon), size);
    const size_t bytes = part.Bytes();
    largeSizes[KeyOf(polygon)] = bytes;
    if (!isDrawn && !FitsExpected(bytes)) {
        if (isRefused) *isRefused = true;
        return nullptr;
    }
    auto stream = std::make_unique<Stream>(std::move(rows), polygon, isPremultiplied, part, isAwaited);
    GiveTexture(*stream, isDrawn);
    return stream;
}

void TextureCache::GiveTexture(Stream& stream, bool isDrawn) {
    MakeRoom(stream.Bytes(), isDrawn);
    stream.texture = MakeTexture(stream.Size().x, stream.Size().y);
}

// A large picture is decoded ahead at its full size, and may be drawn smaller.
void TextureCache::TakeAhead(Load& load) {
    if (TakeDecodedAhead(load)) return;
    const DrawList::Polygon& polygon = load.polygon;
    if (const auto same = streaming.find(KeyOf(polygon)); same != streaming.end()) {
        load.stream = std::move(same->second);
        streaming.erase(same);
        filling += load.stream->Bytes();
        return;
    }
    if (const auto same = coming.find(KeyOf(polygon)); same != coming.end() && same->second.valid()) {
        load = same->second.get();
        return;
    }
    const auto begun = coming.find(KeyOf({.picture = polygon.picture}));
    if (begun != coming.end() && begun->second.valid() && !polygon.grey) {
        Load whole = begun->second.get();
        // Framed for a page already, it would be halved with its frame: such a one is read again.
        if (whole.isShared && polygon.halvings > 0) return;
        load.bitmap = std::move(whole.bitmap);
        load.isOpaque = whole.isOpaque;
        load.isClear = whole.isClear;
        load.isShared = whole.isShared;
        load.opaqueRows = whole.opaqueRows;
        load.denseRows = whole.denseRows;
        load.leaks = whole.leaks;
        load.isPrepared = whole.isPrepared;
        load.fault = whole.fault;
        if (polygon.halvings > 0 && load.isPrepared) load.Fit();
        return;
    }
    if (polygon.halvings == 0 || polygon.grey) return;
    // A picture that is on a page at its full size is halved from there.
    const auto whole = entries.find(KeyOf({.picture = polygon.picture}));
    if (whole == entries.end() || whole->second.own || !whole->second.slot.texture) return;
    load.bitmap = ReadPage(whole->second.slot, false);
    if (load.bitmap.pixels.empty()) return;
    load.isOpaque = whole->second.slot.isOpaque;
    load.isClear = whole->second.slot.isClear;
    load.isPrepared = true;
    load.Fit();
}

int TextureCache::Load::Height() const {
    return lying ? PlaceOf(lying->area, 1).h : bitmap.height;
}

// The tallest first pack the most tightly.
void TextureCache::TallestFirst(std::vector<Load>& loads) {
    std::ranges::stable_sort(loads, std::greater(), [](const Load& load) { return load.Height(); });
}

std::vector<TextureCache::Load> TextureCache::DecodeExpected() {
    const auto isHeld = [&](PictureId picture) {
        const auto entry = entries.find(KeyOf({.picture = picture}));
        if (entry == entries.end()) return false;
        entry->second.lastDrawn = frame;
        return true;
    };
    std::vector<Load> loads;
    for (const PictureId picture : expected.large) {
        if (isHeld(picture)) continue;
        // What was decoded ahead is ready, or nearly. A loading screen has nothing else to do than this.
        if (Ahead::Only().Has(picture)) {
            loads.push_back({{.picture = picture}});
            continue;
        }
        // One that does not fit is left until it is drawn, and the preloader waits no longer for it.
        if (expected.isAwaited && coming.empty() && streaming.empty() && !NextCut(false)) {
            const DrawList::Polygon polygon{.picture = picture};
            bool isRefused = false;
            if (std::unique_ptr<Stream> stream = StartStream(polygon, false, &isRefused)) {
                streaming[KeyOf(polygon)] = std::move(stream);
                continue;
            }
            if (isRefused) {
                unfit.insert(picture);
                continue;
            }
        }
        if (!DecodeLater({.picture = picture})) unfit.insert(picture);
    }
    for (const PictureId picture : expected.small) {
        if (!isHeld(picture)) loads.push_back({{.picture = picture}});
    }
    for (const Load& load : loads) entries[KeyOf(load.polygon)].lastDrawn = frame;
    Decode(loads);
    return loads;
}

// After the frame's uploads, so that a loading screen learns in the next frame that all it waits for is there.
void TextureCache::NoteExpectedHeld() {
    std::set<PictureId> held = std::exchange(unfit, {});
    for (const std::set<PictureId>* pictures : {&expected.large, &expected.small}) {
        std::ranges::copy_if(*pictures, std::inserter(held, held.end()),
                             [&](PictureId picture) { return entries.contains(KeyOf({.picture = picture})); });
    }
    Preloader::NoteHeld(std::move(held));
    expected = {};
}

std::vector<TextureCache::Load> TextureCache::TakeStreamed() {
    std::vector<Load> loads;
    if (!streaming.empty()) {
        auto begun = streaming.begin();
        // Behind a loading screen it is waited for, unless it is only the part of one that is held whole.
        const auto held = entries.find(begun->first);
        const bool isCut = held != entries.end() && held->second.own;
        if (!begun->second->Fill(expected.isAwaited && !isCut)) return loads;
        entries[begun->first].lastDrawn = frame;
        const int key = begun->first;
        loads.push_back({{.picture = key >> 3, .halvings = key >> 1 & 3, .grey = (key & 1) != 0}});
        loads.back().stream = std::move(begun->second);
        streaming.erase(begun);
        filling += loads.back().stream->Bytes();
    }
    return loads;
}

std::vector<TextureCache::Load> TextureCache::TakeDecoded() {
    std::vector<Load> loads;
    if (coming.empty() || coming.begin()->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return loads;
    entries[coming.begin()->first].lastDrawn = frame;
    loads.push_back(coming.begin()->second.get());
    coming.clear();
    return loads;
}

bool TextureCache::MakeRoom(size_t bytes, bool isDrawn) {
    const size_t held = LargeHeld();
    const bool fits = DropFor(bytes, isDrawn);
    if (bytes > 0 && LargeHeld() < held) HandBackDropped();
    mostLargeHeld = std::max(mostLargeHeld.load(), LargeHeld() + bytes);
    return fits;
}

bool TextureCache::DropFor(size_t bytes, bool isDrawn) {
    if (bytes > 0) LetGoOfCovered();
    // Only what was shown while the cover hid the rest: what is expected next, such as the settlement's banner under
    // the mystery box, stays, although the frame may not have said so yet.
    if (bytes > 0 && isUncovered) {
        std::erase_if(entries, [&](const auto& item) {
            return item.second.own && item.second.lastDrawn < frame && item.second.lastShown >= coverCame &&
                   !expected.large.contains(item.first >> 3);
        });
    }
    bytes += LargeHeld();
    if (bytes <= LargeBytes) return true;
    std::multimap<int64_t, int> idle, expectedOnly;
    for (const auto& [key, entry] : entries) {
        if (!entry.own) continue;
        if (entry.lastDrawn < frame) {
            idle.emplace(entry.lastDrawn, key);
        } else if (isDrawn && entry.lastShown < frame) {
            expectedOnly.emplace(entry.lastShown, key);
        }
    }
    for (const auto* dropped : {&idle, &expectedOnly}) {
        for (auto oldest = dropped->begin(); oldest != dropped->end() && bytes > LargeBytes; ++oldest) {
            bytes -= entries.extract(oldest->second).mapped().ownBytes;
        }
    }
    return bytes <= LargeBytes;
}

// An OpenGL driver keeps the textures that the last frame drew with until it draws again, so one that is let go of to
// make room would otherwise lie beside the one made in its place until the frame is drawn. Drawing a clear speck with
// the first page has the driver let go of them at once; the frame clears the screen after.
void TextureCache::HandBackDropped() {
    const SDL_Vertex speck[]{
        {{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{1, 0}, {0, 0, 0, 0}, {0, 0}}, {{0, 1}, {0, 0, 0, 0}, {0, 0}}};
    SDL_Texture* const page = pages.front().texture.get();
    SDL_SetTextureBlendMode(page, BlendMode(false));
    SDL_RenderGeometry(renderer, page, speck, 3, nullptr, 0);
    SDL_RenderFlush(renderer);
}

size_t TextureCache::LargeHeld() const {
    size_t bytes = filling;
    for (const auto& [key, entry] : entries) bytes += entry.ownBytes;
    for (const auto& [key, stream] : streaming) bytes += stream->Bytes();
    return bytes;
}

bool TextureCache::FitsExpected(size_t bytes) const {
    bytes += filling;
    for (const auto& [key, entry] : entries) {
        if (entry.lastDrawn >= frame) bytes += entry.ownBytes;
    }
    for (const auto& [key, stream] : streaming) bytes += stream->Bytes();
    return bytes <= LargeBytes;
}

bool TextureCache::FitOnFirstPage(const std::vector<Load>& loads) const {
    if (pages.size() != 1 || loads.empty()) return pages.size() <= 1;
    Space trial = pages.front().space;
    return std::ranges::all_of(
        loads, [&](const Load& load) { return !load.isShared || trial.Claim(load.bitmap.width, load.bitmap.height); });
}

void TextureCache::Repack(const DrawList& list, std::vector<Load>& loads) {
    std::vector<Load> kept = ReadBack();
    std::erase_if(entries, [](const auto& entry) { return entry.second.slot.texture && !entry.second.own; });
    pages.erase(pages.begin() + 1, pages.end());
    pages.front().space = {};
    for (const Load& load : kept) entries[KeyOf(load.polygon)].lastDrawn = frame;
    std::ranges::move(kept, std::back_inserter(loads));
    std::ranges::move(DecodeNew(list), std::back_inserter(loads));
    TallestFirst(loads);
}

std::vector<TextureCache::Load> TextureCache::ReadBack() {
    std::vector<Load> kept;
    for (const auto& [key, entry] : entries) {
        if (entry.own || !entry.slot.texture || entry.lastDrawn != frame) continue;
        Load load{{.picture = key >> 3, .halvings = key >> 1 & 3, .grey = (key & 1) != 0}};
        load.isPrepared = load.isShared = true;
        load.isOpaque = entry.slot.isOpaque;
        load.isClear = entry.slot.isClear;
        if (entry.slot.texture == pages.front().texture.get()) {
            load.lying = entry.slot;
        } else {
            load.bitmap = ReadPage(entry.slot, true);
            if (load.bitmap.pixels.empty()) continue;
        }
        kept.push_back(std::move(load));
    }
    return kept;
}

void TextureCache::PickUp(Load& load) {
    if (!load.lying) return;
    load.bitmap = ReadPage(*std::exchange(load.lying, std::nullopt), true);
    if (!load.bitmap.pixels.empty()) return;
    load.isPrepared = false;
    load.Decode(isPremultiplied);
}

Bitmap TextureCache::ReadPage(const Slot& slot, bool isFramed) {
    const SDL_Rect place = PlaceOf(slot.area, isFramed ? 1 : 0);
    Bitmap pixels{place.w, place.h};
    pixels.pixels.resize(static_cast<size_t>(place.w) * place.h * 4);
    SDL_Texture* const screen = SDL_GetRenderTarget(renderer);
    const bool isRead =
        SDL_SetRenderTarget(renderer, slot.texture) == 0 &&
        SDL_RenderReadPixels(renderer, &place, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(), place.w * 4) == 0;
    SDL_SetRenderTarget(renderer, screen);
    return isRead ? pixels : Bitmap{};
}

const TextureCache::Slot& TextureCache::Find(const DrawList::Polygon& polygon) const {
    return entries.at(KeyOf(polygon)).slot;
}

bool TextureCache::IsOpaque(const DrawList& list, const DrawList::Polygon& polygon) const {
    const auto entry = entries.find(KeyOf(polygon));
    if (entry != entries.end() && entry->second.slot.texture) return entry->second.slot.isOpaque;
    const auto known = opaqueParts.find(KeyOf(polygon));
    return known != opaqueParts.end() &&
           known->second.Covers(SharesOf(std::span(list.vertices).subspan(polygon.firstVertex, polygon.vertexCount)),
                                Vector2(0));
}

void TextureCache::Upload(Load& load, std::span<Load> others) {
    PickUp(load);
    if (load.fault) std::rethrow_exception(load.fault);
    Entry& entry = entries.at(KeyOf(load.polygon));
    entry.blurredSince = 0;
    if (load.stream) {
        load.stream->Fill(true);
        filling -= std::min(filling, load.stream->Bytes());
        entry.slot = load.stream->Finish();
        entry.ownBytes = BytesOf(entry.slot.texture);
        entry.part = load.stream->part;
        if (entry.slot.isOpaque) opaqueParts.insert_or_assign(KeyOf(load.polygon), entry.part);
        entry.own = std::move(load.stream->texture);
        return;
    }
    const Bitmap& bitmap = load.bitmap;
    if (!load.isShared) {
        // What is held of the whole still lets nothing through where the whole does not. It is shrunk later, on
        // another thread.
        const Part part = WorthHolding(PartToHold(KeyOf(load.polygon), {bitmap.width, bitmap.height}).Unshrunk());
        const Bitmap held = part.IsWhole() ? Bitmap{} : CropOf(bitmap, part.first, part.size);
        const Bitmap& pixels = part.IsWhole() ? bitmap : held;
        MakeRoom(pixels.pixels.size(), true);
        entry.own = MakeTexture(pixels.width, pixels.height);
        entry.ownBytes = pixels.pixels.size();
        entry.part = part;
        SDL_UpdateTexture(entry.own.get(), nullptr, pixels.pixels.data(), pixels.width * 4);
        entry.slot = {entry.own.get(), part.Area(),    load.isOpaque, load.opaqueRows,
                      load.isClear,    load.denseRows, load.leaks};
        if (load.isOpaque) opaqueParts.insert_or_assign(KeyOf(load.polygon), part);
        return;
    }
    std::optional<SDL_Rect> place =
        pages.empty() ? std::nullopt : pages.back().space.Claim(bitmap.width, bitmap.height);
    if (!place) {
        pages.push_back({MakeTexture(PageSize, PageSize, SDL_TEXTUREACCESS_TARGET)});
        place = pages.back().space.Claim(bitmap.width, bitmap.height);
    }
    for (Load& other : others) {
        if (!other.lying || other.lying->texture != pages.back().texture.get()) continue;
        const SDL_Rect lies = PlaceOf(other.lying->area, 1);
        if (SDL_HasIntersection(&*place, &lies)) PickUp(other);
    }
    SDL_UpdateTexture(pages.back().texture.get(), &*place, bitmap.pixels.data(), bitmap.width * 4);

    const Vector2 first(place->x + 1, place->y + 1), last(place->x + place->w - 1, place->y + place->h - 1);
    entry.slot = {pages.back().texture.get(),
                  {first / float{PageSize}, last / float{PageSize}},
                  load.isOpaque,
                  {0, 0},
                  load.isClear};
}

TextureCache::Space::Space() : filled(PageSize / ColumnWidth) {}

std::optional<SDL_Rect> TextureCache::Space::Claim(int width, int height) {
    const int columns = (width + ColumnWidth - 1) / ColumnWidth;
    auto best = filled.begin();
    int top = PageSize;
    for (auto first = filled.begin(); filled.end() - first >= columns; ++first) {
        const int below = *std::max_element(first, first + columns);
        if (below >= top) continue;
        top = below;
        best = first;
    }
    if (top + height > PageSize) return std::nullopt;
    std::fill_n(best, columns, top + height);
    return SDL_Rect{static_cast<int>(best - filled.begin()) * ColumnWidth, top, width, height};
}

TextureCache::Texture TextureCache::MakeTexture(int width, int height, SDL_TextureAccess access) const {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), SDL_DestroyTexture);
    if (!texture) Fail("cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace Engine
