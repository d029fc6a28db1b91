/*
 * Looks up a graphic's canvas from its node upwards and its rectangle on the node itself, afresh
 * on each call.
 */
#include "platform/Graphic.h"

#include "platform/Canvas.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/UIRect.h"

Canvas* Graphic::GetCanvas() const {
    return Node().GetComponentInParent<Canvas>();
}

UIRect* Graphic::Rectangle() const {
    return Node().GetComponent<UIRect>();
}

void Graphic::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}
