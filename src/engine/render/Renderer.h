#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;

namespace Engine {

class TextureCache;

/// Hands draw lists to SDL, in as few calls as their textures allow.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();

    /// Returns the number of draw calls.
    int Draw(const DrawList& list, int screenHeight);
    /// Loads what the list shows without drawing it, waiting at most so long for what other threads decode for it.
    void Prepare(const DrawList& list, std::chrono::steady_clock::duration waiting);
    /// What the last `Draw` spent on loading pictures.
    std::chrono::steady_clock::duration LastLoading() const { return loading; }
    /// In bytes: what the large pictures, which have textures of their own, may take together, and the most that they
    /// have taken at once.
    static size_t LargePictureBudget();
    static size_t MostLargePictures();

private:
    class Batch;
    struct Cover;

    /// The large bands of rows that hide what is drawn before them, alone or as layers.
    std::vector<Cover> Covers(const DrawList& list, size_t firstSeen, glm::ivec2 screen) const;

    /// Those before it are hidden.
    size_t FirstSeen(const DrawList& list, glm::ivec2 screen) const;

    SDL_Renderer* target;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<Batch> batch;
    std::chrono::steady_clock::duration loading{};
};

}  // namespace Engine
