#pragma once

namespace platform {

// Whether a query reports trigger volumes.
enum class QueryTriggers { Collide, Ignore };

}  // namespace platform
