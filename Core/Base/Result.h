#pragma once

/// Result of nearly every engine operation: 0 is success, 1 is failure; callers return early on failure.
enum OBResultEnum
{
    OB_OK = 0,   ///< the operation succeeded
    OB_FAIL = 1, ///< the operation failed; the reason has been logged where it happened
};
