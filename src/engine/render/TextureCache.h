#pragma once

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/Preloader.h"

namespace Engine {

/// Loads pictures into textures as they are first drawn. Small ones share pages, so that they can share a draw call; a
/// large one has a texture of its own, until others need the memory, and holds only the part of it that is drawn.
class TextureCache {
public:
    struct Slot {
        SDL_Texture* texture = nullptr;
        /// The picture's place in texture coordinates; `min` is its upper left.
        Rect area;
        bool isOpaque = false;
        /// The rows in which the picture lets nothing through, and neither does its filtering: shares of its height
        /// from the bottom, as a vertex's. Empty for one on a page, and for an opaque one, which is opaque throughout.
        Vector2 opaqueRows{0, 0};
        /// Not one pixel shows, so drawing the picture changes nothing.
        bool isClear = false;
        /// Rows, as `opaqueRows`, that let through at most `leaks` of what lies under them, filtering included. Empty
        /// for one on a page, for an opaque one, and for one that has no such band.
        Vector2 denseRows{0, 0};
        float leaks = 1;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Whether a picture of that size goes on a page, or has a texture of its own.
    static bool SharesPage(int width, int height);
    /// The bytes that the large pictures may take together, and the most that they have taken at once in this process.
    static size_t LargeBudget();
    static size_t MostLargeHeld();
    /// Decodes these pictures on other threads, in this order, before any cache asks for them: a loading screen's,
    /// while the window is being made. The first cache that needs one waits for it and takes it, or decodes it again if
    /// it does not multiply colours by alpha, as they are decoded for one that does.
    static void DecodeAhead(const std::vector<PictureId>& pictures);

    /// Loads what the list needs, on all cores at once. What is drawn before `firstSeen` is hidden: a picture that only
    /// it needs is decoded in the background meanwhile, and is not drawn until it is ready. Until `waitsUntil`, what is
    /// being decoded for the windows that wait to be shown is waited for.
    void BeginFrame(const DrawList& list, size_t firstSeen = 0,
                    std::optional<std::chrono::steady_clock::time_point> waitsUntil = std::nullopt);
    /// For a polygon of that list, from `firstSeen` on. A picture that could not be loaded has no texture.
    const Slot& Find(const DrawList::Polygon& polygon) const;
    /// Whether the picture lets nothing through where the polygon of that list shows it: as it is held, or else as a
    /// part of it that was held before, so that a cover that comes back hides what is under it from its first frame.
    bool IsOpaque(const DrawList& list, const DrawList::Polygon& polygon) const;

    /// With colours multiplied by alpha, edges have no dark fringe, and light is added without a change of mode. SDL's
    /// own software renderer cannot do it.
    bool IsPremultiplied() const { return isPremultiplied; }
    SDL_BlendMode BlendMode(bool additive) const;

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    class Stream;
    class Ahead;

    /// The texels of a large picture that its texture holds, of a picture of `whole` texels once halved, from its upper
    /// left, and the size of the texture, which is smaller where the picture is drawn smaller than that.
    struct Part {
        static Part Whole(glm::ivec2 whole) { return {{0, 0}, whole, whole, whole}; }
        /// What draws those shares of the picture, as a vertex's, with a margin for the camera's jolts, at that many
        /// screen pixels per share along each of its axes (none where it is not shrunk).
        static Part Around(const Rect& shares, Vector2 perShare, glm::ivec2 whole);
        bool IsWhole() const { return size == whole && !IsShrunk(); }
        bool IsShrunk() const { return held != size; }
        /// The same texels, held at their own size.
        Part Unshrunk() const { return {first, size, whole, size}; }
        /// Whether drawing those shares, at that many pixels per share, reads only texels inside, filtering included,
        /// and none of them magnified.
        bool Covers(const Rect& shares, Vector2 perShare) const;
        /// Where the whole picture lies in the texture's coordinates, reaching beyond them where it is cut.
        Rect Area() const;
        /// Shares of the whole picture's height, from the bottom, for those of the part's.
        Vector2 RowsOfWhole(Vector2 rows) const;
        size_t Bytes() const { return size_t{4} * held.x * held.y; }

        glm::ivec2 first{0};
        glm::ivec2 size{0};
        glm::ivec2 whole{0};
        glm::ivec2 held{0};
    };

    /// What a frame draws of a large picture: shares as a vertex's, and the most screen pixels per share along each of
    /// the picture's axes.
    struct View {
        Rect shares;
        Vector2 perShare{0};
    };

    static View Joined(const View& one, const View& other);
    /// The whole picture instead of a part that saves too little to be worth another decoding.
    static Part WorthHolding(const Part& part);

    /// What frames have drawn of a large picture, so that it is loaded again no larger than that.
    struct Sight {
        /// All that has been drawn since the screen took its size.
        View seen;
        /// It has been drawn beyond what it held: the camera's view of it moves, and it is held whole.
        bool moves = false;
        /// It has been drawn larger than it was held: it is held at its own size.
        bool grows = false;
    };

    struct Entry {
        Slot slot;
        Texture own{nullptr, SDL_DestroyTexture};
        size_t ownBytes = 0;
        /// Of a large picture.
        Part part;
        /// Drawn, or expected by a `Preloader`.
        int64_t lastDrawn = 0;
        /// Drawn only.
        int64_t lastShown = 0;
        /// Drawn where it shows: one that was loaded while a cover hid it has not been.
        bool hasShown = false;
        /// The frame since which it has been drawn larger than it is held, if it is.
        int64_t blurredSince = 0;
    };

    /// What is taken of a page.
    struct Space {
        Space();
        /// The free place that is nearest the top, if there is one.
        std::optional<SDL_Rect> Claim(int width, int height);

        /// How far down each narrow column is taken.
        std::vector<int> filled;
    };

    struct Page {
        Texture texture;
        Space space;
    };

    /// A picture on its way into a texture.
    struct Load {
        /// Runs on any thread. What was decoded in the background is not decoded again. `rows`, if given, are the
        /// picture's file opened past its header.
        void Decode(bool premultiply, PngRows* rows = nullptr);
        /// Halves a prepared picture as often as the polygon asks, and frames it for a page.
        void Fit();

        DrawList::Polygon polygon;
        /// Empty until decoded; prepared for a texture when `isPrepared`.
        Bitmap bitmap;
        bool isPrepared = false;
        bool isOpaque = false;
        bool isClear = false;
        bool isShared = false;
        /// As the slot's, found when the picture is fitted for a texture of its own.
        Vector2 opaqueRows{0, 0};
        Vector2 denseRows{0, 0};
        float leaks = 1;
        std::exception_ptr fault;
        /// Of a window that waits to be shown: it was only opened, and found too large for a page.
        bool isLarge = false;
        /// For a large picture read from a file: it goes into its texture a band of rows at a time, and `bitmap` stays
        /// empty.
        std::unique_ptr<Stream> stream;
        /// For one that is kept on the first page as it is filled afresh: where it lies now. It is read from there
        /// only just before something takes its place, so that few copies of those kept exist at once.
        std::optional<Slot> lying;

        /// With its frame.
        int Height() const;
    };

    /// Notes which part of each large picture the list draws. One that is drawn beyond its held part is dropped, to be
    /// loaded again: whole, unless the screen has just changed its size.
    void NoteDrawnParts(const DrawList& list);
    /// Whether a large picture that is drawn larger than it is held may be drawn so while it is loaded again.
    bool KeepsBlurred(Entry& entry, bool isComing) const;
    /// The part to hold of a large picture of that size: what has been drawn of it, or what this frame draws.
    Part PartToHold(int key, glm::ivec2 whole) const;
    /// Begins to decode again, in the background, the part that is drawn of a large picture that is held larger or
    /// smaller than that, which then takes its place. One held smaller waits for what is to be decoded later.
    void StartCutting(bool repacks);
    /// The key of a large picture read from a file that is held larger than it is drawn, or smaller. Unless `isIdle`,
    /// only one that is held beyond the part that is drawn.
    std::optional<int> NextCut(bool isIdle) const;
    /// Notes the list's pictures as drawn, and decodes those that have no entry yet. Those that are hidden are decoded
    /// in the background.
    std::vector<Load> DecodeNew(const DrawList& list);
    /// Notes which large pictures the list draws only under a cover, although they have been shown, and has the others
    /// that a cover hides kept, or decoded in the background unless a cover's coming let them go.
    void NoteHidden(const std::vector<const DrawList::Polygon*>& hidden, const std::set<int>& shown);
    /// Drops the large pictures that a cover hides, as something large comes in.
    void LetGoOfCovered();
    /// In the background, one at a time like a large one, from the end of the frame. False for a large picture that is
    /// known not to fit in the budget, which is left until it is drawn.
    bool DecodeLater(const DrawList::Polygon& polygon);
    /// Begins on what `DecodeLater` was asked for first, unless the frame repacked: its decoded picture would lie
    /// beside all that the repacking copied, and the frame after has the cores to itself.
    void StartLater(bool repacks);
    /// On all cores, or by waiting for what is being decoded in the background.
    void Decode(std::vector<Load>& loads);
    /// The pictures of windows that wait to be shown, on other threads, unless such a decoding is under way. Those
    /// that are too large for a page are only opened there, and then loaded in the background as a hidden one is.
    void DecodeArriving(std::vector<Load> loads);
    /// What that decoding has made, once it is done.
    std::vector<Load> TakeArrived();
    /// For that decoding, for what is decoded in the background and for the large picture being decoded into its
    /// texture, until then at most.
    void AwaitArriving(std::chrono::steady_clock::time_point until);
    /// Copies into their textures the bands of all the frame's large pictures as they come, so that none of their
    /// threads waits while another's picture is copied.
    void FillSideBySide(std::vector<Load>& loads);
    /// Null for a picture that is not read from a file, or that goes on a page, or that is only expected and does not
    /// fit in the budget: then `isRefused`. One that a window waits for is shrunk on several threads.
    std::unique_ptr<Stream> StartStream(const DrawList::Polygon& polygon, bool isDrawn, bool* isRefused = nullptr,
                                        bool isAwaited = false);
    /// The picture's file opened past its header, on any thread. Null for one that is not read from a file, or that
    /// cannot be read a few rows at a time.
    static std::unique_ptr<PngRows> OpenRows(const DrawList::Polygon& polygon);
    /// Makes room for it among the large pictures, and its texture.
    void GiveTexture(Stream& stream, bool isDrawn);
    /// Gives the load what is ready of its picture, decoded in the background or on a page at its full size. On this
    /// thread.
    void TakeAhead(Load& load);
    /// What `DecodeAhead` was asked for, once it is done. False for another picture.
    bool TakeDecodedAhead(Load& load) const;
    static void TallestFirst(std::vector<Load>& loads);
    /// Keeps what a `Preloader` has asked for: decodes the small pictures that are missing, and starts on a large one.
    std::vector<Load> DecodeExpected();
    /// Tells the `Preloader`s which of what they asked for this frame is held now.
    void NoteExpectedHeld();
    /// Copies into its texture what is decoded of a large picture in the background, in every frame so that its
    /// thread seldom waits; the picture once it is all there.
    std::vector<Load> TakeStreamed();
    /// What has been decoded in the background, if it is ready.
    std::vector<Load> TakeDecoded();
    /// Makes room for a large picture of so many bytes, and has the memory of what it drops given back before the
    /// picture's texture is made. False when there is not enough.
    bool MakeRoom(size_t bytes, bool isDrawn);
    /// Drops what a cover hides, the large pictures that were drawn longest ago, and for one that is drawn, those that
    /// are only expected.
    bool DropFor(size_t bytes, bool isDrawn);
    /// Has the renderer give back at once the memory of the textures that were dropped.
    void HandBackDropped();
    /// What the large pictures take now, with those being decoded into their textures.
    size_t LargeHeld() const;
    /// Whether an expected large picture of that many bytes would fit without dropping anything drawn or expected.
    bool FitsExpected(size_t bytes) const;
    bool FitOnFirstPage(const std::vector<Load>& loads) const;
    /// Empties the pages, and adds to `loads` what this frame draws or expects of them.
    void Repack(const DrawList& list, std::vector<Load>& loads);
    /// Copies those out of the pages, which is much quicker than decoding them again; those on the first page are left
    /// lying until they are uploaded. What cannot be read back is left out.
    std::vector<Load> ReadBack();
    /// Gives a lying load its pixels, or else decodes it again.
    void PickUp(Load& load);
    /// The pixels of a picture on a page, with or without its frame of repeated pixels. Empty when the page cannot be
    /// read.
    Bitmap ReadPage(const Slot& slot, bool isFramed);
    /// A page is drawn into only to be read back.
    Texture MakeTexture(int width, int height, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) const;
    /// Those of `others` that lie where it goes are picked up first.
    void Upload(Load& load, std::span<Load> others);

    SDL_Renderer* renderer;
    bool isPremultiplied = true;
    std::unordered_map<int, Entry> entries;
    std::vector<Page> pages;
    /// What is being decoded in the background, by the key of its entry: one at a time, to leave the game the cores.
    std::map<int, std::future<Load>> coming;
    /// As `coming`, for a large picture that goes into its texture as it is decoded.
    std::map<int, std::unique_ptr<Stream>> streaming;
    /// What is to be decoded in the background once this frame's own work is done.
    std::optional<DrawList::Polygon> later;
    /// The size in bytes of each large picture read from a file, once known, so that an expected one that does not fit
    /// is not opened again.
    std::unordered_map<PictureId, size_t> largeSizes;
    /// The shares that this frame draws of each large picture, and of each that is not loaded yet, by their entries'
    /// keys.
    std::unordered_map<int, View> drawn;
    std::unordered_map<int, Sight> sights;
    glm::ivec2 screen{0};
    /// What the `Preloader`s asked for in this frame, and those of its large pictures that do not fit the budget.
    Preloader::Expected expected;
    std::set<PictureId> unfit;
    /// The large pictures that have been shown, that this frame draws only under a cover and that no `Preloader`
    /// expects: they go first when any other large picture is given a texture, however much room there is, so that what
    /// a cover hides is not held beside the cover's own pictures.
    std::set<int> covered;
    /// Those let go so, which are not decoded again until they are shown or no longer drawn at all.
    std::set<int> hiddenAway;
    /// The parts of large pictures that were held and let nothing through.
    std::unordered_map<int, Part> opaqueParts;
    /// Those that this frame shows again, or has arrive, after a cover hid them, until they are held again: they may
    /// come back over several frames, as the court does once the advert over it closes.
    std::set<int> returning;
    /// This frame shows again what a cover hid, or is still loading it: the large pictures that it no longer draws,
    /// such as the cover's, go first as those come in.
    bool isUncovered = false;
    /// The frame in which a cover last had what it hides let go of.
    int64_t coverCame = 0;
    /// The textures of this frame's large pictures that are made and not filled yet.
    size_t filling = 0;
    std::future<std::vector<Load>> arriving;
    int64_t frame = 0;
    size_t firstSeen = 0;
    /// Put off when even one frame's pictures overflow a page.
    int64_t nextRepack = 0;
};

}  // namespace Engine
