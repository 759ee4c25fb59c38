#pragma once
// Marks an object that one thread makes and hands to another through Qt's event queue. Qt's
// queue is guarded by Qt's own lock, which ThreadSanitizer cannot see (the library is not built
// with it), so without these marks every posted event the receiving thread reads looks like a
// race with the thread that made it. The posting thread releases the object just before posting
// it; the receiving thread acquires it before its first read. Both compile to nothing outside a
// ThreadSanitizer build.

#if defined(__SANITIZE_THREAD__)
#define QNK_TSAN_ANNOTATIONS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QNK_TSAN_ANNOTATIONS 1
#endif
#endif

#ifdef QNK_TSAN_ANNOTATIONS
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace qnk {

inline void HandOverRelease([[maybe_unused]] const void* object)
{
#ifdef QNK_TSAN_ANNOTATIONS
    __tsan_release(const_cast<void*>(object));
#endif
}

inline void HandOverAcquire([[maybe_unused]] const void* object)
{
#ifdef QNK_TSAN_ANNOTATIONS
    __tsan_acquire(const_cast<void*>(object));
#endif
}

}  // namespace qnk
