#include "core/instance_mutex.h"

bool InstanceMutexExists(const QString& name)
{
    InstanceMutex probe;
    return probe.tryAcquire(name) == InstanceMutex::Result::HeldElsewhere;
}

bool CreateInstanceMutex(const QString& name, InstanceMutex& mutex)
{
    // Taking the lock is itself the test for another holder, so two copies starting at the same
    // moment cannot both win.
    return mutex.tryAcquire(name) == InstanceMutex::Result::Acquired;
}

void ReleaseInstanceMutex(InstanceMutex& mutex)
{
    if (mutex.isHeld())
        mutex.release();
}
