/*
 * Logs caught exceptions, giving content errors their own level, and turns the use of an empty
 * reference into a Failure.
 */
#include "engine/core/Failure.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace Engine {

void ReportFailure(const std::exception& failure) {
    const bool isContent = dynamic_cast<const ContentError*>(&failure) != nullptr;
    Log::Write(isContent ? Log::Level::ContentError : Log::Level::Failure, failure.what());
}

void FailOnEmptyRef(const std::type_info& pointerType) {
    // The type passed is the pointer's, hence the star to drop.
    Fail("went through an empty Ref<{}>", Replace(ReadableName(pointerType), "*", ""));
}

}  // namespace Engine
