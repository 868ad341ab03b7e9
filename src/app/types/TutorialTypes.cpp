/*
 * Registers the two tutorial components, the guide view and the interlude's role animation.
 */
#include "app/GameTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "matchui/tutorial/InterludeGuideRoleAnim.h"
#include "matchui/tutorial/UIGuideView.h"

void AddTutorialTypes() {
    using ComponentTypes::Add;
    Add<InterludeGuideRoleAnim>("InterludeGuideRoleAnim");
    Add<UIGuideView>("UIGuideView");
}
