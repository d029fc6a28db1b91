#include "platform/Image.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Fields.h"

void Image::SetFillAmount(float amount) {
    // A progress of 0/0 comes in as NaN; it shows as empty rather than poisoning the bar.
    fillAmount = amount >= 0 ? std::min(amount, 1.0f) : 0.0f;
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillAmount", fillAmount);
    SetFillAmount(fillAmount);
}

void Image::Enabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->AddImage(*this);
}

void Image::Disabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->RemoveImage(*this);
}
