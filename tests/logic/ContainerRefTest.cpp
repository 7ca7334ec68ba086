#include "logic/ContainerRef.h"

#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

using klondike::ContainerRef;
using klondike::ContainerType;

TEST(ContainerRefTest, TextFormNamesThePile)
{
    struct Case {
        ContainerRef ref;
        const char* text;
    };
    const Case cases[] = {
        {ContainerRef(ContainerType::Hand), "Hand"},
        {ContainerRef(ContainerType::Waste), "Waste"},
        {{ContainerType::Foundation, 0}, "Foundation0"},
        {{ContainerType::Foundation, 3}, "Foundation3"},
        {{ContainerType::Tableau, 0}, "Tableau0"},
        {{ContainerType::Tableau, 6}, "Tableau6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.ref.ToString(), c.text);
        EXPECT_EQ(ContainerRef::FromString(c.text), c.ref);
    }
    for (const char* text : {"", "hand", "Tableau7", "Foundation4", "Tableau", "Tableau-1", "Waste "})
        EXPECT_FALSE(ContainerRef::FromString(text)) << '"' << text << '"';
}

TEST(ContainerRefTest, TypeAloneMeansIdZero)
{
    EXPECT_EQ(ContainerRef(ContainerType::Tableau), ContainerRef(ContainerType::Tableau, 0));
    EXPECT_EQ(ContainerRef(), ContainerRef(ContainerType::Foundation, 0));
    EXPECT_NE(ContainerRef(ContainerType::Tableau, 1), ContainerRef(ContainerType::Tableau, 2));
    EXPECT_NE(ContainerRef(ContainerType::Tableau, 1), ContainerRef(ContainerType::Foundation, 1));
}
