/*
 * Checks the two ways of cloning a record whose fields are shared pointers. Both work from the
 * field list each struct declares, and nested structs need such a list too.
 */
#include <gmock/gmock.h>

#include "utils/IMyCloneable.h"

namespace Velmora {
namespace {

struct Coral {
    int size = 0;
    VELMORA_FIELDS(size)
};

struct Tank : IMyCloneable<Tank> {
    std::shared_ptr<std::vector<int>> fish = std::make_shared<std::vector<int>>();
    std::shared_ptr<Coral> left;
    std::shared_ptr<Coral> right;
    std::vector<std::shared_ptr<Coral>> more;
    VELMORA_FIELDS(fish, left, right, more)
};

TEST(IMyCloneable, ShallowSharesAndDeepCopiesKeepingSharing) {
    Tank tank;
    tank.fish->push_back(3);
    // One Coral is reachable by three paths, left, right and more[0].
    tank.left = tank.right = std::make_shared<Coral>(Coral{5});
    tank.more.push_back(tank.left);

    const std::unique_ptr<Tank> shallow = tank.ShallowClone();
    EXPECT_EQ(shallow->fish, tank.fish);

    const std::unique_ptr<Tank> deep = tank.DeepClone();
    EXPECT_NE(deep->fish, tank.fish);
    EXPECT_THAT(*deep->fish, testing::ElementsAre(3));
    EXPECT_NE(deep->left, tank.left);
    // The deep copy makes that Coral once and points all three paths at the new one, rather than
    // making three.
    EXPECT_EQ(deep->left, deep->right);
    EXPECT_EQ(deep->more[0], deep->left);
    EXPECT_EQ(deep->left->size, 5);
}

} // namespace
} // namespace Velmora
