#pragma once

#include "engine/Engine.h"
#include "frame/motion/TransformGroup.h"
#include "frame/patterns/ObjectPool.h"

/// Coins and coupons that burst from where they were earned and fly to their counter. The scene has one, above all
/// windows.
class FlyGold final : public Component {
public:
    enum class ItemType { jin_gold, Coupon };

    /// One leg of a flight: `posAc` paces it, and `offsetAc` lifts it into an arc by a share of its length.
    struct TFData final : TFTool::TransformDatas {
        void Init(Node& transform) override;
        bool Handle(Node& transform) override;

        /// Starts from wherever the coin is.
        bool noBegin = false;
        float time = 0;
        Vector3 beginPos{0};
        Vector3 endPos{0};
        Curve posAc;
        Curve offsetAc;
        double startTime = 0;
        Vector3 offsetDir{0};
    };

    /// One coin in the air.
    class TFGroup final : public TFTool::TransformGroup {
    public:
        TFGroup(Ref<Node> coin, ItemType type, bool isSound)
            : TransformGroup(std::move(coin)), type(type), isSound(isSound) {}

        void AddLeg(Vector3 from, Vector3 to, float seconds, const Curve& pace, const Curve& arc);

        bool IsOver = false;
        ItemType type;
        bool isSound;

    private:
        void OnOver() override;
    };

    FlyGold();

    void Fields(auto& field) {
        field("scaleFactor", scaleFactor);
        field("rangeMin", range.min);
        field("rangeMax", range.max);
        field("time", time);
        field("posAc", posAc);
        field("offsetAc", offsetAc);
        field("time1", time1);
        field("posAc1", posAc1);
        field("offsetAc1", offsetAc1);
    }

    /// `start` and `end` are screen points. The last coin arrives almost a second after the first.
    static void Play(Vector3 start, Vector3 end, int count, ItemType type, bool isSound);
    static void Play_Random(Vector3 start, Vector3 end, int count, const std::vector<ItemType>& types);
    /// Ends every flight.
    static void ReleaseAll();
    /// Also destroys the coins that are kept for the next time.
    static void ClearPool();

    static inline Ref<FlyGold> Ins;

private:
    void OnCreate() override { Ins = this; }
    void OnFrame() override;

    void Launch(Vector2 start, Vector2 end, int count, ItemType type, bool isSound);
    Ref<Node> MakeCoin(ItemType type);
    void Release(const TFGroup& flight);
    Vector3 ToWorld(Vector2 screen);

    float scaleFactor = 7.5f;
    /// Where coins scatter around the start, in pixels.
    Rect range{};
    // The burst, then the way to the counter.
    float time = 0;
    Curve posAc, offsetAc;
    float time1 = 0;
    Curve posAc1, offsetAc1;

    std::vector<std::unique_ptr<TFGroup>> items;
    MKBasic::Common::PoolManager<ItemType, Ref<Node>> pool;
    /// This node's distance from the camera, at which the coins fly.
    std::optional<float> z;
};

ENUM_NAMES(FlyGold::ItemType, jin_gold, Coupon)
