// Element: a cell and the number attached to it.
#include <gtest/gtest.h>

#include "model/Element.h"

TEST(Element, EqualityComparesAllThreeFields)
{
    EXPECT_TRUE(Element(1, 2, 3) == Element(1, 2, 3));
    EXPECT_FALSE(Element(1, 2, 3) == Element(1, 2, 4));
    EXPECT_FALSE(Element(1, 2, 3) == Element(2, 1, 3));
    Element e;
    e.Set(4, 5, 6);
    EXPECT_EQ(e, Element(4, 5, 6));
}
