#pragma once

namespace bk {

enum class EnvironmentType { Grass, Snow, Lava, Mine };

}  // namespace bk
