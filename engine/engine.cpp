/*
 * Runs one frame per tick: it samples the input, sends events to the keepers and then the room's
 * instances, draws them, and last frees the room's destroyed instances and carries out a requested
 * room change or load. Because freeing and changing wait until then, objects can destroy instances
 * or ask for another room in the midst of an event. A modal message halts all this until it is
 * dismissed.
 */
#include "engine/engine.h"

#include <algorithm>
#include <utility>

namespace vazhebaf {
namespace {

// 3.5 seconds at 60 frames a second.
constexpr int passingMessageFrames = 210;
constexpr Box anywhere{-1e6, -1e6, 2e6, 2e6};

}  // namespace

/// An instance that is created while an event goes round gets only the events after it.
template <class Event>
void Engine::forEach(Event event) {
  for (Instances* list : {&keepers_, &world_.instances}) {
    // Goes by index, not iterator, because an event may create an instance and make the list
    // reallocate; the reference is to the object itself, which stays where it is.
    for (std::size_t i = 0, count = list->size(); i < count; ++i) {
      Object& instance = *(*list)[i];
      if (!instance.destroyed()) event(instance);
    }
  }
}

void Engine::tick() {
  if (ended_) return;
  if (message_) {
    const MessageStyle& style = messageStyle(message_->modal);
    // The tap is swallowed before the frame samples the input, so that closing a message does not
    // also press what lies beneath.
    if (input_.takeTap(message_->modal ? anywhere : style.panel->boxAt(style.at))) {
      dismissMessage();
    } else if (message_->modal) {
      return;
    } else if (--message_->framesLeft <= 0) {
      message_.reset();
    }
  }
  runFrame();
}

void Engine::runFrame() {
  ++frame_;
  sounds_.advance();
  input_.sample(world_.regions);
  fireAlarms();
  for (const int key : input_.keys().pressed) forEach([key](Object& instance) { instance.keyPress(key); });
  for (const int key : input_.keys().held) forEach([key](Object& instance) { instance.keyHold(key); });
  for (const int key : input_.keys().released) forEach([key](Object& instance) { instance.keyRelease(key); });
  forEach([](Object& instance) { instance.step(); });
  moveInstances();
  forEach([](Object& instance) { instance.collide(); });
  forEach([](Object& instance) { ++instance.age_; });
  draw();

  // Must come before the erasure, which would free the owner and leave this pointer dangling.
  if (messageOwner_ && messageOwner_->destroyed()) messageOwner_ = nullptr;
  std::erase_if(world_.instances, [](const auto& instance) { return instance->destroyed(); });
  changeWorld();
  if (ended_) {
    suspend();
  } else {
    storage_.flush();
  }
}

void Engine::fireAlarms() {
  forEach([this](Object& instance) {
    for (int number = 0; number < Object::alarmCount; ++number) {
      if (instance.due_[number] != frame_ || instance.destroyed()) continue;
      // Disarmed first, so that `alarm` can set the same number again without losing it.
      instance.disarm(number);
      instance.alarm(number);
    }
  });
}

void Engine::moveInstances() {
  forEach([](Object& instance) { instance.position_ = instance.position_ + instance.velocity_; });
  forEach([](Object& instance) {
    // Edges that only touch do not overlap: a moving box with its left edge at x = 412 is already
    // outside.
    if (instance.velocity_ != Point{} && !instance.box().overlaps(screen)) instance.outsideRoom();
  });
}

void Engine::draw() {
  drawRoom(canvas_);
  forEach([this](Object& instance) { instance.draw(canvas_); });
  if (message_) {
    const MessageStyle& style = messageStyle(message_->modal);
    Text text = style.text;
    text.text = message_->text;
    if (style.veil.alpha > 0) canvas_.draw(Layer::Message, style.veil);
    canvas_.draw(Layer::Message, Picture{.sprite = style.panel, .at = style.at});
    canvas_.draw(Layer::Message, std::move(text));
  }
  canvas_.finish(drawList_);
}

void Engine::changeWorld() {
  if (std::holds_alternative<std::monostate>(change_)) return;
  // Emptied before any event goes out, so that a `goTo` from `roomStart` or `loaded` is kept for
  // the next frame's end instead of being ignored.
  auto change = std::exchange(change_, std::monostate{});
  input_.roomChanged();
  if (const RoomId* room = std::get_if<RoomId>(&change)) {
    enter(*room);
    return;
  }
  forEach([](Object& instance) { instance.interrupted(); });
  restore(std::get<World>(std::move(change)));
  forEach([](Object& instance) { instance.loaded(); });
}

void Engine::enter(RoomId room) {
  restore({room, std::move(world_.globals), {}, {}, {}});
  fillRoom();
  forEach([](Object& instance) { instance.roomStart(); });
}

void Engine::restore(World world) {
  // The owner may be an instance that the assignment below frees.
  messageOwner_ = nullptr;
  world_ = std::move(world);
}

void Engine::adopt(Instances& list, std::unique_ptr<Object> instance, Point at) {
  Object& adopted = *instance;
  adopted.engine_ = this;
  adopted.position_ = at;
  // Listed before `create` runs, so that what it adds to the same list comes after it.
  list.push_back(std::move(instance));
  adopted.create();
}

void Engine::addRegion(const Region& region) {
  std::vector<Region>& regions = world_.regions;
  if (std::find(regions.begin(), regions.end(), region) == regions.end()) regions.push_back(region);
}

void Engine::goTo(RoomId room) {
  if (std::holds_alternative<std::monostate>(change_)) change_ = room;
}

void Engine::goToNextRoom() {
  const int next = static_cast<int>(room()) + 1;
  if (next < roomCount()) goTo(RoomId{next});
}

void Engine::load(World world) {
  if (std::holds_alternative<std::monostate>(change_)) change_ = std::move(world);
}

void Engine::showMessage(std::string text) {
  if (!message_ || !message_->modal) message_ = Message{.text = std::move(text), .framesLeft = passingMessageFrames};
}

void Engine::showModalMessage(std::string text, Object& owner) {
  message_ = Message{.text = std::move(text), .modal = true};
  messageOwner_ = &owner;
}

void Engine::dismissMessage() {
  message_.reset();
  // The owner is cleared before it is told, so that it can open another modal message from
  // `messageDismissed` and own that one.
  if (Object* owner = std::exchange(messageOwner_, nullptr)) owner->messageDismissed();
  storage_.flush();
  draw();
}

void Engine::suspend() {
  forEach([](Object& instance) { instance.interrupted(); });
  storage_.flushNow();
}

void Engine::resume() {
  forEach([](Object& instance) { instance.resumed(); });
}

}  // namespace vazhebaf
