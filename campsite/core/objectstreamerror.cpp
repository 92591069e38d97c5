/*
 * Builds the stream errors that readers report, each with a translated message: a failed read, an
 * invalid format or an invalid property value.
 */
#include "campsite/core/objectstreamerror.h"

ObjectStreamError ObjectStreamError::endOfStream()
{
    return ObjectStreamError(tr("Stream read error"));
}

ObjectStreamError ObjectStreamError::invalidFormat()
{
    return ObjectStreamError(tr("Invalid stream format"));
}

ObjectStreamError ObjectStreamError::invalidPropertyValue()
{
    return ObjectStreamError(tr("Invalid property value"));
}
