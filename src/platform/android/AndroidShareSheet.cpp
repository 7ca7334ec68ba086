/*
 * Turns a share request into one call of a static Java method, whose arguments live until it
 * returns.
 */
#include "platform/android/AndroidShareSheet.h"

#include "platform/android/JavaBridge.h"

namespace klondike::android {

void AndroidShareSheet::OpenChooser(const ShareRequest& request)
{
    // [B is a byte array; a request without a picture sends one of length zero.
    constexpr JavaStaticMethod method{"org/klondike/solitaire/SharingAndroidHelper", "OpenChooser",
        "(Ljava/lang/String;Ljava/lang/String;[B[Ljava/lang/String;)V"};
    if (JNIEnv* env = Environment()) {
        LocalArguments arguments(*env);
        CallStaticVoid(method, {arguments.String(request.Title), arguments.String(request.Message),
            arguments.Bytes(request.PicturePng), arguments.Strings(request.PriorityApps)});
    }
}

} // namespace klondike::android
