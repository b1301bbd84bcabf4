/*
 * Asks for a rating of one to five stars and hands the number to the callback given at opening,
 * with 0 standing for no rating. A tap on a star only changes the pick; the submit button sends
 * it, and the later button or the back key sends 0.
 */
#include "game/platform/ReviewDialog.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/platform/Widgets.h"

namespace game::platform {

using namespace engine;
using namespace engine::services;

ReviewDialog* ReviewDialog::Create(GameObject* canvas) {
  auto* dialog = canvas->AddComponent<ReviewDialog>();
  dialog->Build(canvas);
  canvas->engine().services.review.SetPresenter(dialog);
  return dialog;
}

void ReviewDialog::Build(GameObject* canvas) {
  Dialog review = AddDialog(canvas, "reviewDialog", "reviewCard", "reviewTitle");
  layer_ = review.layer;
  GameObject* card = review.card;
  AddText(card, "reviewText", "reviewText", {0, 150}, {520, 120}, 32);
  for (int i = 0; i < 5; ++i) {
    int stars = i + 1;
    // The stars are centred at x -216, -108, 0, 108 and 216. `stars` is captured by value, so each
    // button keeps its own number after the loop moves on.
    Button* star = AddIconButton(card, "star" + std::to_string(stars), "rating/rate_star_off",
                                 {-216.f + 108.f * i, 0}, {100, 102}, [this, stars] { Pick(stars); });
    stars_[i] = star->image();
  }
  AddButton(card, "btnReviewLater", "ui/btn_red", "reviewLater", {-140, -210}, {276, 120},
            [this] { Answer(0); });
  submit_ = AddButton(card, "btnReviewSubmit", "ui/btn_green", "reviewRate", {140, -210}, {276, 120},
                      [this] { Answer(picked_); });
}

void ReviewDialog::ShowReviewDialog(std::function<void(int)> done) {
  done_ = std::move(done);
  // Clears the pick left from an earlier opening and disables the submit button until a star is
  // tapped.
  Pick(0);
  if (GameObject* layer = layer_.get()) ShowLayer(layer);
}

bool ReviewDialog::IsOpenForBackKey() const { return layer_ && layer_->activeSelf(); }

// Pick(3) lights indices 0 to 2 and darkens 3 and 4, so a lower pick also takes stars back.
void ReviewDialog::Pick(int stars) {
  picked_ = stars;
  for (int i = 0; i < 5; ++i)
    if (Image* star = stars_[i].get())
      star->sprite = i < stars ? "rating/rate_star_on" : "rating/rate_star_off";
  if (Button* submit = submit_.get()) submit->SetInteractable(stars > 0);
}

// Emptying `done_` first makes any further tap during the fade-out a no-op.
void ReviewDialog::Answer(int stars) {
  auto done = std::move(done_);
  done_ = nullptr;
  if (!done) return;
  if (GameObject* layer = layer_.get()) HideLayer(layer);
  done(stars);
}

void ReviewDialog::OnDestroy() {
  auto& review = engine().services.review;
  if (review.presenter() == this) review.SetPresenter(nullptr);
}

}  // namespace game::platform
