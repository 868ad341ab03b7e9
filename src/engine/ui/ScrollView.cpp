/*
 * Scrolls content by finger and wheel, and shows long lists with few cells. Pointer events move
 * the content at once; OnLateFrame measures the speed of a drag and, when `grip` is empty, lets
 * the content glide and spring back. Both go through MoveTo, which raises onScroll. RecyclingList
 * reads the content's position at the end of the frame and hands cells that left the view to items
 * that entered it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr float UnitsPerWheelTurn = 72;
/// How far the content follows a finger beyond its end.
constexpr float OverdragShare = 0.35f;
// Rates of decay, per second.
constexpr float GlideDecay = 3;
constexpr float SpringDecay = 14;
constexpr float VelocityMemoryDecay = 20;
constexpr float RestingSpeed = 4;

}  // namespace

Rect ScrollView::Limits() const {
    const Rect view = GetNode().LocalRect();
    const Rect own = content->LocalRect();
    const Vector2 offset = content->AnchoredPosition() - Vector2(content->LocalPosition());
    // The anchored position at which the upper left corners of content and view meet. From there
    // the content can only go left and up: 300 units of height in a view of 200 allow 100 upwards.
    const Vector2 start = offset + Vector2(view.min.x - own.min.x, view.max.y - own.max.y);
    const Vector2 excess = glm::max(own.Size() - view.Size(), Vector2());
    return {start - Vector2(excess.x, 0), start + Vector2(0, excess.y)};
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vector2 travelled = limits.max - content->AnchoredPosition();
    // Without room to scroll this reports the upper left, and avoids dividing by zero.
    return {limits.Width() > 0 ? travelled.x / limits.Width() : 0,
            limits.Height() > 0 ? travelled.y / limits.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 share) {
    StopMoving();
    // The share is turned round because the content moves against the view: {0, 1}, the upper
    // left, becomes the greatest x and the least y.
    MoveTo(Limits().At(1.0f - share));
}

void ScrollView::StopMoving() {
    velocity = {};
}

bool ScrollView::Wants(PointerAction action) const {
    using enum PointerAction;
    return action == PotentialDrag || action == BeginDrag || action == Drag || action == EndDrag || action == Scroll;
}

void ScrollView::OnPointer(PointerAction action, const PointerEvent& event) {
    const Vector2 pointer = Canvas::ScreenToLocal(GetNode(), event.position);
    const Rect limits = Limits();
    if (action == PointerAction::PotentialDrag) StopMoving();
    // The grip stays constant through the drag, so the content does not jump to the pointer when
    // the drag begins.
    if (action == PointerAction::BeginDrag) grip = content->AnchoredPosition() - pointer;
    if (action == PointerAction::EndDrag) grip.reset();
    if (action == PointerAction::Drag && grip) {
        const Vector2 wanted = pointer + *grip;
        // Within the limits both ends of the Lerp are equal. Beyond them only the excess is
        // scaled: a pull of 100 past the end moves the content 35.
        MoveTo(Lerp(glm::clamp(wanted, limits.min, limits.max), wanted, OverdragShare));
    }
    if (action == PointerAction::Scroll) {
        // A view that scrolls only sideways answers to both directions of the wheel.
        const Vector2 turn = vertical ? -event.delta : Vector2(event.delta.y - event.delta.x, 0);
        StopMoving();
        MoveTo(glm::clamp(content->AnchoredPosition() + turn * UnitsPerWheelTurn, limits.min, limits.max));
    }
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    const Vector2 position = content->AnchoredPosition();
    const Vector2 moved = position - std::exchange(lastPosition, position);
    if (grip) {
        // The speed is a running mean, so that one uneven frame does not decide the glide. At 60
        // frames per second about 72% of the old value stays; a finger that rests before it lets
        // go thus leaves little speed.
        velocity = Lerp(moved / seconds, velocity, std::exp(-VelocityMemoryDecay * seconds));
        return;
    }
    const Rect limits = Limits();
    const Vector2 inside = glm::clamp(position, limits.min, limits.max);
    const bool isBeyondEnd = (horizontal && inside.x != position.x) || (vertical && inside.y != position.y);
    // Exponentials make the motion independent of the frame rate. Past an end the speed dies much
    // faster, so that the spring below wins.
    velocity *= std::exp(-(isBeyondEnd ? 2 * SpringDecay : GlideDecay) * seconds);
    // Decay alone would never reach zero, and the content would creep on, raising onScroll.
    if (glm::length(velocity) < RestingSpeed) StopMoving();
    MoveTo(Lerp(inside, position, std::exp(-SpringDecay * seconds)) + velocity * seconds);
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 present = content->AnchoredPosition();
    position = {horizontal ? position.x : present.x, vertical ? position.y : present.y};
    if (position == present) return;
    content->SetAnchoredPosition(position);
    onScroll();
}

void RecyclingList::Show(int count, Callback<Node&, int> bind) {
    itemCount = std::max(count, 0);
    bindCell = std::move(bind);
    Refresh();
}

void RecyclingList::Refresh() {
    // No item has the number -1, so Place binds each cell that it fills again.
    for (Cell& slot : cells) slot.item = -1;
    Arrange();
}

void RecyclingList::ScrollTo(int item) {
    const int axis = Axis();
    const float excess = View().content->Size()[axis] - GetNode().Size()[axis];
    const int line = item / Across();
    const float share = excess > 0 ? Clamp01(static_cast<float>(line) * Pitch()[axis] / excess) : 0;
    View().SetNormalizedPosition({share, 1 - share});
    Arrange();
}

Ref<Node> RecyclingList::CellOf(int item) const {
    const auto slot = std::ranges::find(cells, item, &Cell::item);
    // Idle cells hold -1, so a negative item would otherwise find one of them.
    return item < 0 || slot == cells.end() ? nullptr : slot->node;
}

int RecyclingList::Across() const {
    if (across > 0) return across;
    const int axis = 1 - Axis();
    const Vector2 room = GetNode().Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    return std::max(1, static_cast<int>((room + spacing)[axis] / Pitch()[axis]));
}

void RecyclingList::Arrange() {
    const int axis = Axis();
    const int perLine = Across();
    const Ref<Node> content = View().content;
    if (Pitch()[axis] <= 0) Fail("the cells of {} have no size", GetNode().Path());

    const int lines = (itemCount + perLine - 1) / perLine;
    const Vector2 margins(padding.left + padding.right, padding.top + padding.bottom);
    Vector2 size = GetNode().Size();
    size[axis] = (static_cast<float>(lines) * Pitch() - spacing + margins)[axis];
    // True only for the first arrangement. Pinned by its upper left corner, the content grows
    // right and down, and its anchored position tells directly how far it is scrolled.
    if (cells.empty()) {
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({});
    }
    content->SetSize(size);

    const Vector2 scrolled = content->AnchoredPosition() * Vector2(-1, 1) - Vector2(padding.left, padding.top);
    const int first = std::max(0, static_cast<int>(scrolled[axis] / Pitch()[axis])) * perLine;
    const int inView = (static_cast<int>(GetNode().Size()[axis] / Pitch()[axis]) + 2) * perLine;
    if (std::ssize(cells) < inView) cells.resize(inView);

    // A call-back may show another list, so the cells are counted afresh at each step.
    for (int item = first; item < first + std::ssize(cells); ++item) {
        // An item keeps its cell while it stays in view. With 4 cells, moving `first` from 0 to 1
        // rebinds only cell 0, from item 0 to item 4.
        Cell& slot = cells[item % cells.size()];
        if (item < itemCount) {
            Place(slot, item);
        } else if (slot.node) {
            slot.item = -1;
            slot.node->SetActive(false);
        }
    }
}

void RecyclingList::Place(Cell& slot, int item) {
    if (!slot.node) slot.node = cell->Clone(View().content);
    const glm::ivec2 place =
        Axis() == 1 ? glm::ivec2(item % Across(), item / Across()) : glm::ivec2(item / Across(), item % Across());
    const Vector2 fromTopLeft = Vector2(padding.left, padding.top) + Vector2(place) * Pitch();
    const Rect rect = cell->LocalRect();
    slot.node->SetLocalPosition({fromTopLeft.x - rect.min.x, -fromTopLeft.y - rect.max.y, 0});
    // The item is stored before the call-back runs, so that an unchanged cell is moved but not
    // bound again.
    if (std::exchange(slot.item, item) == item) return;

    const Ref<Node> node = slot.node;
    node->SetName(fmt::format("{}{}", cell->Name(), item));
    node->SetActive(true);
    // This stays last: the call-back may show another list and resize `cells`, which would leave
    // `slot` dangling.
    bindCell(*node, item);
}

}  // namespace Engine
