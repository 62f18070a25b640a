/*
 * Registers BloodTrialData as a content type; its accessors are inline.
 */
#include "powers/blood_trials/blood_trial_data.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(BloodTrialData)

}  // namespace bk
